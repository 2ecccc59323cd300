/*
 * Checks how class A's first creation clause is exported. first_clause binds two roles from the
 * candidate, shows both classes, sets B's name upper-cased, and answers A's first creation clause
 * as printed, or none when A is not registered or has none. ACCESS_RESTRICTION only shows those
 * lines and answers false; ACCESS_RESTRICTION_ON_CREATE reads the client list in braces and holds
 * when one of its names equals B's.
 */
#include "rules/access_rules.h"

#include <algorithm>

#include "model/class_info.h"
#include "model/create_info.h"

std::optional<std::string> CREATION_EXPORT_RULE::first_clause(DATABASE& base, const WORD_LIST& candidate,
                                                              std::string& b_name) const {
    BINDING binding = bind_roles(base, candidate, 2, false);
    show_class(base, binding, 0);
    show_class(base, binding, 1);
    b_name = as_upper(*binding.names[1]);
    const SX_CLASS_INFO* a = lookup(base, *binding.names[0]);
    // A class that is not registered has no clause to show.
    if (a == nullptr || a->creators() == nullptr || a->creators()->empty()) return std::nullopt;
    std::string clause = a->creators()->front()->out();
    showdebug("Creation name: " + clause);
    // Both debug lines show the same clause text.
    showdebug("Line: " + clause);
    return clause;
}

bool ACCESS_RESTRICTION::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    std::string b_name;
    first_clause(base, candidate, b_name);
    return false;
}

bool ACCESS_RESTRICTION_ON_CREATE::enforce(DATABASE& base, const WORD_LIST& candidate) const {
    std::string b_name;
    std::optional<std::string> line = first_clause(base, candidate, b_name);
    if (!line) return false;
    // A clause without braces has no client list to search, so the rule does not hold.
    std::size_t brace = line->find('{');
    if (brace == std::string::npos) return false;
    std::string clients = line->substr(brace + 1);
    showdebug("Creator Line: -" + clients + "-");
    // With spaces dropped, "create {ANY, B} make" leaves "ANY,B}make", which the cut at the brace
    // turns into "ANY,B"; each name is compared exactly with the upper-cased B.
    clients.erase(std::remove(clients.begin(), clients.end(), ' '), clients.end());
    std::size_t close = clients.find('}');
    clients.resize(close == std::string::npos ? 0 : close);
    std::string_view rest = clients;
    // The last name, with no comma after it, is tested before the loop ends with false.
    for (;;) {
        std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == b_name) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}
