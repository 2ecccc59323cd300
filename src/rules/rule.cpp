/*
 * Shared machinery for every rule. It binds the role words of a rule line to the words of a
 * candidate and opens the named classes from the registry. It also offers small tests and text
 * cuts on the printed forms and parse trees of features. An enforce call typically runs
 * open_classes (or bind_roles and then open_classes), then features_of, then has_body before
 * has_creation or has_once_block. The text helpers remove blanks from the string they receive, so
 * callers hand them copies. Broken expectations go to sx_precondition_failed with a detail line.
 */
#include "rules/rule.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "model/class_info.h"
#include "model/feature_info.h"
#include "model/identifier_info.h"
#include "support/contract.h"
#include "support/quoted.h"
#include "syntax/parse_node.h"

namespace {

// Upper-casing covers only ASCII; every other byte passes through unchanged.
char upper_of(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper_of(a[i]) != upper_of(b[i])) return false;
    return true;
}

void remove_blanks(std::string& s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
}

std::string without_blanks(std::string_view s) {
    std::string result(s);
    remove_blanks(result);
    return result;
}

// The text after the first blank, or all of s when it has none.
std::string_view after_first_blank(std::string_view s) {
    std::size_t blank = s.find(' ');
    return blank == std::string_view::npos ? s : s.substr(blank + 1);
}

}  // namespace

RULE::RULE(WORD_LIST words) : rule_(std::move(words)) {}

// ---------------------------------------------------------------- binding

const std::string& RULE::word(int k) const {
    // k is a position in the rule line as valid_index sees it. Reading past the end reports the
    // word count, for example "rule word 4 is read but the rule line has only 3 words".
    if (!rule_.valid_index(k))
        sx_precondition_failed("LINKED_LIST.i_th", "valid_key",
                               "rule word " + std::to_string(k) + " is read but the rule line has only " +
                                   std::to_string(rule_.count()) + (rule_.count() == 1 ? " word" : " words"));
    return rule_.i_th(k);
}

// This walks the declared roles in order, so role k pairs with candidate word k. Rule words 2 to
// role_words+1 name the roles for A, B, C and D in turn.
RULE::BINDING RULE::bind_roles(DATABASE& base, const WORD_LIST& candidate, int role_words, bool threshold_word,
                               ROLE_TESTS tests) const {
    require(role_words >= 1 && role_words <= 4, "RULE.bind_roles");
    BINDING binding;
    WORD_LIST& roles = base.roles;
    int k = 1;
    for (roles.start(); !roles.after(); roles.forth(), ++k) {
        const std::string& role = roles.item();
        if (tests == ROLE_TESTS::each_word) {
            // In this mode both tests run, so a role named by both words 2 and 3 fills both names,
            // and no threshold is read.
            if (role == word(2)) binding.names[0] = candidate.i_th(k);
            if (role == word(3)) binding.names[1] = candidate.i_th(k);
            continue;
        }
        bool matched = false;
        for (int j = 0; j < role_words && !matched; ++j) {
            if (role == word(j + 2)) {
                binding.names[static_cast<std::size_t>(j)] = candidate.i_th(k);
                matched = true;
            }
        }
        // Every role that no role word names sets the threshold again, always to the same rule
        // word. For example, with roles x, y and z and words 2 and 3 naming x and z, role y sets
        // it to word 4.
        if (!matched && threshold_word) binding.threshold = word(role_words + 2);
    }
    return binding;
}

void RULE::show_class(const DATABASE& base, const BINDING& binding, int k) const {
    require(k >= 0 && k < 4, "RULE.show_class");
    std::string line = "classA: ";
    // Position 5 holds the "A" of "classA: ", so k = 2 gives "classC: ".
    line[5] = static_cast<char>('A' + k);
    const std::optional<std::string>& name = binding.names[static_cast<std::size_t>(k)];
    // An unbound name means either a short rule line or a role word that matches no role, and the
    // detail line says which before the failure is reported.
    if (!name) {
        int w = k + 2;
        std::string detail;
        if (!rule_.valid_index(w))
            detail = "the rule line has no word " + std::to_string(w) + " to name class " + line[5];
        else if (base.roles.is_empty())
            detail = "role word " + std::to_string(w) + " " + quoted(rule_.i_th(w)) + " names no role: no role is declared";
        else
            detail = "role word " + std::to_string(w) + " " + quoted(rule_.i_th(w)) + " names no declared role";
        sx_precondition_failed("STRING_8.plus", "argument_not_void", detail);
    }
    line += *name;
    showdebug(line);
}

RULE::OPENING RULE::open_classes(DATABASE& base, const WORD_LIST& candidate, int role_words, bool look_up_b) const {
    return open_classes(base, bind_roles(base, candidate, role_words, false), role_words, look_up_b);
}

// show_class runs first and fails on any unbound name. b_name is B's role word upper-cased, so
// rules compare it with upper-cased text.
RULE::OPENING RULE::open_classes(DATABASE& base, BINDING binding, int role_words, bool look_up_b) const {
    OPENING opening;
    opening.binding = std::move(binding);
    for (int k = 0; k < role_words; ++k) show_class(base, opening.binding, k);
    if (role_words >= 2) opening.b_name = as_upper(*opening.binding.names[1]);
    opening.a = lookup(base, *opening.binding.names[0]);
    if (look_up_b) opening.b = lookup(base, *opening.binding.names[1]);
    // registered stays false when A, or B where it was asked for, is absent from the class table,
    // and callers test it before using a or b.
    opening.registered = opening.a != nullptr && (!look_up_b || opening.b != nullptr);
    if (opening.registered) show_class_a_name(*opening.a);
    return opening;
}

const SX_CLASS_INFO* RULE::lookup(const DATABASE& base, const std::string& name) {
    require(base.classes != nullptr, "RULE.lookup");
    // base.classes must be set before any rule runs, and only the upper-cased form of the name is
    // searched for.
    auto found = base.classes->find(as_upper(name));
    return found == base.classes->end() ? nullptr : found->second.get();
}

int RULE::to_integer(const std::string& threshold) {
    // An optional sign, then one or more digits, within 32 bits.
    std::size_t i = 0;
    bool negative = false;
    if (i < threshold.size() && (threshold[i] == '+' || threshold[i] == '-')) negative = threshold[i++] == '-';
    long long value = 0;
    // An empty word or a lone sign leaves digits false, which reports the failure.
    bool digits = i < threshold.size();
    // The limit is one larger for a negative value, so "-2147483648" passes while "2147483648"
    // fails.
    long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                               : std::numeric_limits<int>::max();
    // The check after each digit stops the loop before value can grow past ten times the limit
    // plus nine, which fits in long long.
    for (; i < threshold.size() && digits; ++i) {
        char c = threshold[i];
        if (c < '0' || c > '9') digits = false;
        else if ((value = value * 10 + (c - '0')) > limit) digits = false;
    }
    if (!digits)
        sx_precondition_failed("STRING_8.to_integer", "is_integer",
                               "threshold word " + quoted(threshold) + " is not a whole number of 32 bits");
    return static_cast<int>(negative ? -value : value);
}

void RULE::show_class_a_name(const SX_CLASS_INFO& a) {
    showdebug("ClassA Name: " + a.name()->out());
}

const SX_ARRAY<SX_FEATURE_INFO>* RULE::features_of(const SX_CLASS_INFO& info) {
    const SX_ARRAY<SX_FEATURE_INFO>* features = info.features();
    // An empty feature array is treated like none, so callers test only for null.
    return features != nullptr && !features->empty() ? features : nullptr;
}

bool RULE::has_body(const SX_FEATURE_INFO& feature) {
    return feature.routine_body() != nullptr;
}

bool RULE::has_creation(const SX_FEATURE_INFO& feature) {
    // The body must not be null, so callers check has_body first; has_once_block below needs the
    // same.
    return feature.routine_body()->printtree_has("NT_CREATE_INST");
}

bool RULE::has_once_block(const SX_FEATURE_INFO& feature) {
    return feature.routine_body()->printtree_has("NT_ONCE_BLOCK");
}

// ---------------------------------------------------------------- text helpers

std::string RULE::as_upper(std::string_view s) {
    std::string result(s);
    for (char& c : result) c = upper_of(c);
    return result;
}

std::string RULE::real_out(double value) {
    char text[64];
    // %.17g prints enough digits to read the same double back; 25.0 prints as "25".
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// With blanks removed, this keeps the text before the first colon: "make : B" gives "make".
std::string RULE::get_feature_name(std::string& s) {
    remove_blanks(s);
    std::size_t colon = s.find(':');
    return colon == std::string::npos ? s : s.substr(0, colon);
}

// This splits a feature printed with several names: "a, b, c : T" becomes "a,b,c:T" and then a, b
// and c, since only the last piece has its colon part cut off.
WORD_LIST RULE::get_features(std::string& s) {
    WORD_LIST names;
    remove_blanks(s);
    // Walks s once; each name is cut from its own place, never from a copy
    // of the rest of the text.
    std::string_view rest = s;
    for (;;) {
        std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            std::string last(rest);
            names.extend(get_feature_name(last));
            return names;
        }
        names.extend(std::string(rest.substr(0, comma)));
        rest.remove_prefix(comma + 1);
    }
}

std::string RULE::get_return_type(std::string& s) {
    remove_blanks(s);
    std::size_t colon = s.find(':');
    // "item : LIST [ X ]" gives "LIST[X]", and a feature printed without a colon gives an empty
    // text.
    return colon == std::string::npos ? std::string() : s.substr(colon + 1);
}

std::string RULE::get_type_without_collection(std::string& s) {
    remove_blanks(s);
    std::size_t bracket = s.find('[');
    // A bracket at position 0 is not treated as the start of a generic part, so the whole text is
    // returned.
    return bracket != std::string::npos && bracket >= 1 ? s.substr(0, bracket) : s;
}

std::string RULE::get_collection_type(std::string& s) {
    remove_blanks(s);
    std::size_t bracket = s.find('[');
    if (bracket == std::string::npos) return std::string();
    std::string result = s.substr(bracket + 1);
    // "LIST[X]" gives "X". With no ']' anywhere, everything after '[' is kept, so "LIST[X" gives
    // "X". A ']' found only before the '[' gives an empty text.
    if (s.find(']') != std::string::npos) {
        std::size_t close = result.find(']');
        result = close == std::string::npos ? std::string() : result.substr(0, close);
    }
    return result;
}

// This drops the text up to the first blank, removes blanks and splits on commas: "create make,
// make_from" gives make and make_from, and "create make" gives make.
WORD_LIST RULE::get_creators(std::string_view s) {
    WORD_LIST names;
    if (s.find(',') == std::string_view::npos) {
        names.extend(without_blanks(after_first_blank(s)));
        return names;
    }
    std::string t = without_blanks(after_first_blank(s));
    std::string_view rest = t;
    for (;;) {
        std::size_t comma = rest.find(',');
        names.extend(std::string(rest.substr(0, comma)));
        if (comma == std::string_view::npos) return names;
        rest.remove_prefix(comma + 1);
    }
}

bool RULE::contain_string_in_list(std::string_view s, WORD_LIST* list) {
    if (list == nullptr) return false;
    bool found = false;
    // This moves the list's own cursor, so a caller that is iterating the same list loses its
    // place.
    for (list->start(); !list->after() && !found; list->forth()) found = list->item() == s;
    return found;
}

// The tree is walked with an explicit stack instead of recursion, so a deep body does not deepen
// the call stack, and the walk returns true as soon as visit does.
bool RULE::visit_searched_texts(const SX_PARSE_NODE* node, const std::function<bool(std::string_view)>& visit) {
    if (node == nullptr) return false;
    // Pre-order: a node's own text before its children; a node whose
    // children array is empty is passed over, its text untested.
    struct frame {
        const SX_PARSE_NODE* node;
        int next;  // next child slot to search
    };
    std::vector<frame> stack;
    auto enter = [&](const SX_PARSE_NODE* n) {
        const SX_NODE_ARRAY* children = n->children();
        // A null children array marks a leaf: its text is still tested and nothing is pushed.
        if (children != nullptr && children->count() == 0) return false;
        std::optional<std::string_view> text = n->nodevalue_view();
        if (text && visit(*text)) return true;
        if (children != nullptr) stack.push_back({n, children->lower()});
        return false;
    };
    if (enter(node)) return true;
    while (!stack.empty()) {
        frame& top = stack.back();
        const SX_NODE_ARRAY* children = top.node->children();
        // Slots run from lower() to upper(), and a next past upper means this node's children are
        // all done.
        if (top.next > children->upper()) {
            stack.pop_back();
            continue;
        }
        // next is advanced before enter runs, because a push inside enter may move the stack's
        // storage; null slots are skipped.
        const SX_PARSE_NODE* child = children->item(top.next++);
        if (child != nullptr && enter(child)) return true;  // may grow the stack; `top` is stale now
    }
    return false;
}

bool RULE::is_string_in_feature(std::string_view s, const SX_PARSE_NODE* node) {
    // This compares each whole node text with s, ignoring ASCII case; a text that only contains s
    // does not match.
    bool found = visit_searched_texts(node, [s](std::string_view text) { return equal_ignoring_case(text, s); });
    if (found) showdebug("Found it!!");
    return found;
}

const WORD_LIST* RULE::get_ancestors(const SX_CLASS_INFO& info) {
    if (info.inherits() != nullptr) showdebug("Has ancestors");
    return nullptr;
}
