// Whole runs of the access-restriction rules: the clients of the first creation clause.
#include "rule_run.h"

namespace {

using rule_test::RuleRun;

// Fixture with six Eiffel classes: SECRET's first creation clause lists two clients, SEALED's
// lists a client and no procedure, OPEN_DOOR's lists none, and NO_CREATE has no clause at all.
class AccessRules : public RuleRun {
protected:
    // The base set-up runs before any source is added.
    void SetUp() override {
        RuleRun::SetUp();
        source("secret.e", R"(class SECRET
create {FRIEND, LONG_NAME_CLIENT}
	make, make_from
feature
	make is do end
	make_from (other: SECRET) is do end
end
)");
        // Clients and no procedure: the printed clause ends with a blank.
        source("sealed.e", "class SEALED create {FRIEND} feature x: INTEGER end\n");
        // OPEN_DOOR's clause has no client list, so no Creator Line is printed and the answer is
        // False.
        source("open_door.e", "class OPEN_DOOR create make feature make is do end end\n");
        // LATE's restricted clause comes second, so the rule never sees FRIEND in it.
        source("late.e", R"(class LATE
create make
create {FRIEND} make_friend
feature
	make is do end
	make_friend is do end
end
)");
        // The client list holds friend in lower case, which does not match the argument FRIEND,
        // even though argument words themselves match in any case, as secret long_name_client
        // shows.
        source("lower.e", "class LOWER create {friend} make feature make is do end end\n");
        // Without a creation clause the report stops after the classA and classB lines.
        source("no_create.e", "class NO_CREATE feature x: INTEGER end\n");
    }
};

// Debug lines that both rules print for SECRET: the first clause as read, then the same clause
// again.
const char* const secret_lines = R"([Debug] Creation name: Create: {FRIEND, LONG_NAME_CLIENT} make, make_from
[Debug] Line: Create: {FRIEND, LONG_NAME_CLIENT} make, make_from
)";

// Holds when B is among the clients of A's first creation clause; a class with no source, such as
// GHOST, prints nothing past its classB line.
TEST_F(AccessRules, AccessRestrictionOnCreateWantsBAmongTheFirstClauseClients) {
    pattern({"Product", "Client"}, {"AccessRestrictionOnCreate Product Client"});
    // The restricted rule adds a Creator Line holding the clause text after its opening brace,
    // between dashes.
    const std::string secret = std::string(secret_lines) +
                               "[Debug] Creator Line: -FRIEND, LONG_NAME_CLIENT} make, make_from-\n";
    expect_reports({
        {"SECRET FRIEND", "[Debug] Applying new rule\n[Debug] classA: SECRET\n[Debug] classB: FRIEND\n" + secret +
                              "[Info] FOUND: True\n"},
        {"secret long_name_client", "[Debug] Applying new rule\n[Debug] classA: secret\n"
                                    "[Debug] classB: long_name_client\n" +
                                        secret + "[Info] FOUND: True\n"},
        {"SECRET STRANGER", "[Debug] Applying new rule\n[Debug] classA: SECRET\n[Debug] classB: STRANGER\n" + secret +
                                "[Info] FOUND: False\n"},
        {"SEALED FRIEND", "[Debug] Applying new rule\n[Debug] classA: SEALED\n[Debug] classB: FRIEND\n"
                          "[Debug] Creation name: Create: {FRIEND} \n"
                          "[Debug] Line: Create: {FRIEND} \n"
                          "[Debug] Creator Line: -FRIEND} -\n"
                          "[Info] FOUND: True\n"},
        {"OPEN_DOOR FRIEND", R"([Debug] Applying new rule
[Debug] classA: OPEN_DOOR
[Debug] classB: FRIEND
[Debug] Creation name: Create: make
[Debug] Line: Create: make
[Info] FOUND: False
)"},
        // Only the first clause counts.
        {"LATE FRIEND", R"([Debug] Applying new rule
[Debug] classA: LATE
[Debug] classB: FRIEND
[Debug] Creation name: Create: make
[Debug] Line: Create: make
[Info] FOUND: False
)"},
        // Client names are compared as written.
        {"LOWER FRIEND", R"([Debug] Applying new rule
[Debug] classA: LOWER
[Debug] classB: FRIEND
[Debug] Creation name: Create: {friend} make
[Debug] Line: Create: {friend} make
[Debug] Creator Line: -friend} make-
[Info] FOUND: False
)"},
        {"NO_CREATE FRIEND", R"([Debug] Applying new rule
[Debug] classA: NO_CREATE
[Debug] classB: FRIEND
[Info] FOUND: False
)"},
        {"GHOST FRIEND", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: FRIEND
[Info] FOUND: False
)"},
    });
}

// The unrestricted rule prints the same clause lines as above but leaves out the Creator Line, and
// answers False even for SECRET FRIEND.
TEST_F(AccessRules, AccessRestrictionPrintsTheFirstClauseAndNeverHolds) {
    pattern({"Product", "Client"}, {"AccessRestriction Product Client"});
    expect_reports({
        {"SECRET FRIEND", "[Debug] Applying new rule\n[Debug] classA: SECRET\n[Debug] classB: FRIEND\n" +
                              std::string(secret_lines) + "[Info] FOUND: False\n"},
        {"NO_CREATE FRIEND", R"([Debug] Applying new rule
[Debug] classA: NO_CREATE
[Debug] classB: FRIEND
[Info] FOUND: False
)"},
        {"GHOST FRIEND", R"([Debug] Applying new rule
[Debug] classA: GHOST
[Debug] classB: FRIEND
[Info] FOUND: False
)"},
    });
}

}  // namespace
