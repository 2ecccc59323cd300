// The deferred pattern rule: its facts-file words, the role binding, and the text helpers rules share.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/base_info.h"
#include "rules/database.h"
#include "rules/debug_tools.h"
#include "rules/word_list.h"

class SX_CLASS_INFO;
class SX_FEATURE_INFO;
class SX_PARSE_NODE;

// A rule keeps the words of its facts-file line (rule name, role words,
// maybe a threshold) and answers, for one candidate, whether the classes
// bound to its roles show the pattern. Words are read lazily, in the order
// the binding reaches them: a rule line may be shorter than a rule could
// read as long as the candidates never make it read the missing word; when
// they do, the read breaks a contract that names the word.
class RULE : public DEBUG_TOOLS {
public:
    explicit RULE(WORD_LIST words);  // make
    virtual ~RULE() = default;
    RULE(const RULE&) = delete;
    RULE& operator=(const RULE&) = delete;

    // The words of the rule line: the rule name, then the role words.
    const WORD_LIST& rule() const { return rule_; }

    // Whether the candidate (word k for role k of base.roles, exactly as many
    // words as roles) satisfies the rule; prints the rule's evidence.
    virtual bool enforce(DATABASE& base, const WORD_LIST& candidate) const = 0;

    // Text helpers. Those taking std::string& remove every blank from it in
    // place before they cut it, as the callers see.
    static std::string get_feature_name(std::string& s);
    static WORD_LIST get_features(std::string& s);
    static std::string get_return_type(std::string& s);
    static std::string get_type_without_collection(std::string& s);
    static std::string get_collection_type(std::string& s);
    static WORD_LIST get_creators(std::string_view s);
    // Moves list's cursor to just after the first item equal to s, or after the last.
    static bool contain_string_in_list(std::string_view s, WORD_LIST* list);
    // Some node at or below node has s as its text, letter case ignored;
    // prints "Found it!!" at the matching node. Walks with an explicit stack.
    static bool is_string_in_feature(std::string_view s, const SX_PARSE_NODE* node);
    // Calls visit on each text that is_string_in_feature compares, in its
    // order, until visit answers true; answers whether it did.
    static bool visit_searched_texts(const SX_PARSE_NODE* node, const std::function<bool(std::string_view)>& visit);
    // Prints "Has ancestors" for a class with an inherit clause; always void.
    static const WORD_LIST* get_ancestors(const SX_CLASS_INFO& info);

    // The letters a to z turned into A to Z, in a new string.
    static std::string as_upper(std::string_view s);
    // A real number as "%.17g" prints it.
    static std::string real_out(double value);

protected:
    // The candidate's words bound to the rule's classes A to D and its threshold.
    struct BINDING {
        std::array<std::optional<std::string>, 4> names;  // A to D as the candidate writes them; none while void
        std::optional<std::string> threshold;             // the threshold word, when the walk read one
    };
    // How a role is tested against the role words: stop at the first equal
    // word, or test word 2 and word 3 each (a role may then bind both).
    enum class ROLE_TESTS { first_match, each_word };

    // Walks base.roles, comparing each role with role words 2 .. role_words + 1
    // and, with threshold_word, taking word role_words + 2 as the threshold
    // for a role that matches none of them. Later equal roles win.
    BINDING bind_roles(DATABASE& base, const WORD_LIST& candidate, int role_words, bool threshold_word,
                       ROLE_TESTS tests = ROLE_TESTS::first_match) const;
    // The opening most rules share, once the classes are bound: the class
    // lines, the lookups, and "ClassA Name: " when the classes are registered.
    struct OPENING {
        BINDING binding;
        std::string b_name;                // B's name upper-cased, when B is bound
        const SX_CLASS_INFO* a = nullptr;  // class A, or void when not registered
        const SX_CLASS_INFO* b = nullptr;  // class B when looked up, or void
        bool registered = false;           // every class looked up is; "ClassA Name: " was printed
    };
    // Prints the class lines of the role_words bound classes, looks A up
    // (and B with look_up_b) and, when they are registered, prints "ClassA
    // Name: ". B's name is only compared as text unless look_up_b.
    OPENING open_classes(DATABASE& base, const WORD_LIST& candidate, int role_words, bool look_up_b) const;
    // The same for a binding already made.
    OPENING open_classes(DATABASE& base, BINDING binding, int role_words, bool look_up_b) const;

    // showdebug "classA: " (B, C, D for k = 1, 2, 3) + the bound name; a void
    // name breaks the concatenation's precondition, naming the role word.
    void show_class(const DATABASE& base, const BINDING& binding, int k) const;
    // The class registered under the upper-cased name, or void.
    static const SX_CLASS_INFO* lookup(const DATABASE& base, const std::string& name);
    // Rule word k; a rule line too short breaks "valid_key", naming the word.
    const std::string& word(int k) const;
    // The threshold word as a whole number (32 bits, optional sign).
    static int to_integer(const std::string& threshold);

    // showdebug "ClassA Name: " + the class's name as its source writes it.
    static void show_class_a_name(const SX_CLASS_INFO& a);
    // The class's features when it has at least one, else void.
    static const SX_ARRAY<SX_FEATURE_INFO>* features_of(const SX_CLASS_INFO& info);
    // A routine with a body (do, once or external part).
    static bool has_body(const SX_FEATURE_INFO& feature);
    // The printed tree of the routine's body holds "NT_CREATE_INST": a
    // creation instruction anywhere in it, or a text holding those letters.
    static bool has_creation(const SX_FEATURE_INFO& feature);
    // Likewise "NT_ONCE_BLOCK": a once body, or a text holding those letters.
    static bool has_once_block(const SX_FEATURE_INFO& feature);

private:
    WORD_LIST rule_;
};

// A rule class's creation from its words, for the rule table.
template <class R>
std::unique_ptr<RULE> make_rule(WORD_LIST words) {
    return std::make_unique<R>(std::move(words));
}
