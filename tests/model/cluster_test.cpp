// Tests of the project-file cluster: path copy, kinds, sections, path operations, text and tree walks.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/cluster.h"
#include "project_fixtures.h"
#include "support/contract.h"

using namespace project_test;

namespace {

TEST(IndexedArray, BoundsAndIndexChecks) {
    // texts builds an array from a lower bound and items, and upper is lower plus count minus one;
    // here the bounds are -2 and -1.
    auto array = texts(-2, {"a", "b"});
    EXPECT_EQ(array->lower(), -2);
    EXPECT_EQ(array->upper(), -1);
    EXPECT_EQ(*array->item(-1), "b");
    // Both 0, just past upper, and -3, just below lower, are refused by the item contract.
    EXPECT_THROW(array->item(0), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(array->item(-3), SX_CONTRACT_VIOLATION);
    // extend appends at upper plus one, which is index 0 here.
    array->extend(text("c"));
    EXPECT_EQ(*array->item(0), "c");

    auto empty = texts(5, {});
    // An empty array has upper equal to lower minus one, 5 - 1 = 4, so even index 5 is out of
    // range.
    EXPECT_EQ(empty->upper(), 4);
    EXPECT_THROW(empty->item(5), SX_CONTRACT_VIOLATION);

    // Loops up to upper must end: upper stays below the largest int.
    constexpr int most = std::numeric_limits<int>::max();
    // One item at max - 1 gives upper max - 1, which is allowed.
    EXPECT_EQ(texts(most - 1, {"x"})->upper(), most - 1);
    // Two items would put upper at max itself, so the array is refused, and extending the one-item
    // array is refused for the same reason.
    EXPECT_THROW(texts(most - 1, {"x", "y"}), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(texts(most - 1, {"x"})->extend(text("y")), SX_CONTRACT_VIOLATION);
    // An empty array at min would need upper min - 1, which does not fit in an int.
    EXPECT_THROW(texts(std::numeric_limits<int>::min(), {}), SX_CONTRACT_VIOLATION);
}

// Every quote at the start and the end of the given path is dropped. An all-quote string such as
// three quotes leaves the empty path, and a null name makes out begin directly with " :".
TEST(Cluster, PathIsCopiedWithoutEnclosingQuotes) {
    struct row {
        std::string given;
        std::string path;
    };
    const std::vector<row> rows = {
        {"/src/core", "/src/core"},
        {"\"/src/core\"", "/src/core"},
        {"\"\"/a\"b\"\"", "/a\"b"},  // every quote at each end goes, the inner one stays
        {"\"x", "x"},
        {"\"\"\"", ""},
        {"", ""},
    };
    for (const row& r : rows) {
        std::string given = r.given;
        SX_CLUSTER c(nullptr, &given, nullptr);
        EXPECT_EQ(c.path(), r.path) << r.given;
        EXPECT_EQ(c.out(), " :\t\"" + r.path + "\"") << r.given;
        // The cluster works on its own copy, so the caller's string is left as it was.
        EXPECT_EQ(given, r.given);
    }
}

// The name and parent are kept as the caller's SX_TEXT objects, so editing *name shows up in out.
// The path was copied, so reassigning the local string does not.
TEST(Cluster, NameAndParentAreTheCallersStrings) {
    SX_TEXT name = text("core");
    SX_TEXT parent = text("top");
    std::string path = "/p";
    SX_CLUSTER c(name, &path, parent);
    EXPECT_EQ(c.name(), name);
    EXPECT_EQ(c.parent(), parent);
    EXPECT_EQ(c.out(), "core(top) :\t\"/p\"");
    *name = "kernel";
    path = "/changed";
    EXPECT_EQ(c.out(), "kernel(top) :\t\"/p\"");
    // A fresh cluster has no kind set and every section is null.
    EXPECT_FALSE(c.is_abstract() || c.is_all() || c.is_library());
    EXPECT_EQ(c.subclusters(), nullptr);
    EXPECT_EQ(c.excludes(), nullptr);
    EXPECT_EQ(c.defaults(), nullptr);
    EXPECT_EQ(c.options(), nullptr);
    EXPECT_EQ(c.visibles(), nullptr);
}

// Setters run in row order and each clears the other two kinds, so only the last one called
// counts; its word prefixes the text, as in "abstract c".
TEST(Cluster, EachKindClearsTheOthers) {
    struct row {
        std::vector<void (SX_CLUSTER::*)()> setters;
        bool is_abstract, is_all, is_library;
        const char* text;
    };
    const std::vector<row> rows = {
        {{&SX_CLUSTER::set_abstract}, true, false, false, "abstract c :\t\"p\""},
        {{&SX_CLUSTER::set_all}, false, true, false, "all c :\t\"p\""},
        {{&SX_CLUSTER::set_all, &SX_CLUSTER::set_library}, false, false, true, "library c :\t\"p\""},
        {{&SX_CLUSTER::set_library, &SX_CLUSTER::set_abstract}, true, false, false, "abstract c :\t\"p\""},
        {{&SX_CLUSTER::set_abstract, &SX_CLUSTER::set_all}, false, true, false, "all c :\t\"p\""},
    };
    for (const row& r : rows) {
        auto c = cluster("c", "p");
        // Calls each member-function pointer on the cluster that c points to.
        for (auto setter : r.setters) ((*c).*setter)();
        EXPECT_EQ(c->is_abstract(), r.is_abstract) << r.text;
        EXPECT_EQ(c->is_all(), r.is_all) << r.text;
        EXPECT_EQ(c->is_library(), r.is_library) << r.text;
        EXPECT_EQ(c->out(), r.text);
    }
}

// Sections always print in the order exclude, default, option, visible, whatever order they were
// added in. Duplicate excludes are both kept, an option with no value drops its parentheses, and
// option items are joined with ", ".
TEST(Cluster, SectionsInTheirOrderEachEntryAppended) {
    auto c = cluster("c", "p");
    c->add_visible(text("V1"));
    c->add_option(text("trace"), nullptr, texts(1, {}));
    c->add_option(text("debug"), text("on"), texts(0, {"a", "b", "c"}));
    c->add_default(text("assertion"), text("all"));
    c->add_exclude(text("x"));
    c->add_exclude(text("x"));
    c->add_visible(text("V2"));
    EXPECT_EQ(c->out(),
              "c :\t\"p\""
              "\n\t\texclude\n\t\t\tx;\n\t\t\tx;"
              "\n\t\tdefault\n\t\t\tassertion (all)"
              "\n\t\toption\n\t\t\ttrace : \n\t\t\tdebug (on) : a, b, c"
              "\n\t\tvisible\n\t\t\tV1 end\n\t\t\tV2 end"
              "\n\t\tend");
    ASSERT_NE(c->excludes(), nullptr);
    // Each section array starts at 1, and the two excludes take indices 1 and 2.
    EXPECT_EQ(c->excludes()->lower(), 1);
    EXPECT_EQ(c->excludes()->upper(), 2);
    EXPECT_EQ(c->options()->upper(), 2);
}

TEST(Cluster, SectionAloneClosesWithEnd) {
    auto excluding = cluster("c", "p");
    excluding->add_exclude(text("tests"));
    EXPECT_EQ(excluding->out(), "c :\t\"p\"\n\t\texclude\n\t\t\ttests;\n\t\tend");

    // The items are the caller's array: later changes show.
    auto items = texts(1, {});
    auto optioned = cluster("c", "p");
    // The option keeps the caller's items array itself, so an item added later appears in the next
    // out.
    optioned->add_option(text("o"), nullptr, items);
    EXPECT_EQ(optioned->out(), "c :\t\"p\"\n\t\toption\n\t\t\to : \n\t\tend");
    items->extend(text("late"));
    EXPECT_EQ(optioned->out(), "c :\t\"p\"\n\t\toption\n\t\t\to : late\n\t\tend");
}

TEST(Cluster, SubclusterSection) {
    auto c = cluster("c", "p");
    // An empty subcluster array still prints the "cluster" header and its "end".
    c->set_subclusters(clusters(1, {}));
    EXPECT_EQ(c->out(), "c :\t\"p\"\n\t\tcluster\n\t\tend");
    // Setting null removes the subcluster section from the text.
    c->set_subclusters(nullptr);
    EXPECT_EQ(c->subclusters(), nullptr);
    EXPECT_EQ(c->out(), "c :\t\"p\"");

    // Two levels, bounds not from 1: each subcluster's text goes in as it is,
    // a deeper one indented no further.
    auto inner = cluster("inner", "/i", "mid");
    auto mid = cluster("mid", "/m", "c");
    mid->add_exclude(text("x"));
    mid->set_subclusters(clusters(-1, {inner}));
    auto shared = clusters(3, {mid});
    c->set_subclusters(shared);
    // set_subclusters keeps the given array pointer, so later extends of shared appear in out.
    EXPECT_EQ(c->subclusters(), shared);
    const std::string nested =
        "c :\t\"p\"\n\t\tcluster\n"
        "\t\t\tmid(c) :\t\"/m\"\n\t\texclude\n\t\t\tx;\n\t\tend\n\t\tcluster\n"
        "\t\t\tinner(mid) :\t\"/i\"\n"
        "\t\tend\n"
        "\t\tend";
    EXPECT_EQ(c->out(), nested);
    shared->extend(cluster("last", "/l"));
    // The 5 characters cut are the final tab, tab and "end"; the appended cluster's line goes in
    // before a new closing line.
    EXPECT_EQ(c->out(), nested.substr(0, nested.size() - 5) + "\t\t\tlast :\t\"/l\"\n\t\tend");
}

TEST(Cluster, PrefixReachesEveryClusterOncePerOccurrence) {
    auto leaf = cluster("leaf", "leaf");
    auto mid = cluster("mid", "mid");
    mid->set_subclusters(clusters(0, {leaf}));
    auto other = cluster("other", "other");
    auto top = cluster("top", "top");
    top->set_subclusters(clusters(7, {mid, other}));
    const std::string prefix = "/root/";
    // The prefix is put before the path of every cluster in the tree, and the prefix string itself
    // is not modified.
    top->prepend_cluster_path(&prefix);
    EXPECT_EQ(top->path(), "/root/top");
    EXPECT_EQ(mid->path(), "/root/mid");
    EXPECT_EQ(leaf->path(), "/root/leaf");
    EXPECT_EQ(other->path(), "/root/other");
    EXPECT_EQ(prefix, "/root/");

    // Shared by two branches without a cycle: prefixed once per occurrence.
    auto shared = cluster("s", "s");
    auto a = cluster("a", "a");
    a->set_subclusters(clusters(1, {shared}));
    auto b = cluster("b", "b");
    b->set_subclusters(clusters(1, {a, shared}));
    const std::string x = "x/";
    b->prepend_cluster_path(&x);
    // Cluster s is reached once under a and once directly under b, so it gets the prefix twice,
    // giving "x/x/s".
    EXPECT_EQ(shared->path(), "x/x/s");
    EXPECT_EQ(a->path(), "x/a");
    EXPECT_EQ(b->path(), "x/b");
}

TEST(Cluster, PathSymbolInItsThreeFormsOnce) {
    struct row {
        const char* path;
        const char* symbol;
        const char* value;
        const char* result;
    };
    // "$AB" becomes "vB" because "$A" matches with no word boundary. The third row shows the
    // "$(A)" form handled before "${A}": "$(A)${A}" first becomes "$(A)${A}${A}", then each "${A}"
    // is replaced, giving the expected result.
    const std::vector<row> rows = {
        {"$AB/$(A)/${A}", "A", "v", "vB/v/v"},
        {"$A$A", "A", "x$Ay", "x$Ayx$Ay"},           // the value holds its own pattern
        // Inserted text is not searched again within a step, but a later step reads it.
        {"$(A)${A}", "A", "$(A)${A}", "$(A)$(A)${A}$(A)${A}"},
        {"$a/$(a)/${B}", "A", "v", "$a/$(a)/${B}"},  // letter case counts
        {"$HOME/$(X)/a$", "", "V", "VHOME/V(X)/aV"},  // an empty symbol takes every "$"
        {"$$A", "A", "-", "$-"},
        {"", "A", "v", ""},
        {"/no/symbol", "A", "v", "/no/symbol"},
    };
    for (const row& r : rows) {
        const std::string symbol = r.symbol;
        const std::string value = r.value;
        auto c = cluster(nullptr, r.path);
        c->replace_path_symbol(&symbol, &value);
        EXPECT_EQ(c->path(), r.result) << r.path << " with " << r.symbol;
    }
}

// The symbol replacement walks the subclusters as well, and each of the three forms used in this
// tree is replaced.
TEST(Cluster, PathSymbolReachesSubclusters) {
    auto leaf = cluster("leaf", "${ROOT}/leaf");
    auto mid = cluster("mid", "$(ROOT)/mid");
    mid->set_subclusters(clusters(2, {leaf}));
    auto top = cluster("top", "$ROOT");
    top->set_subclusters(clusters(1, {mid}));
    const std::string symbol = "ROOT";
    const std::string value = "/r";
    top->replace_path_symbol(&symbol, &value);
    EXPECT_EQ(top->path(), "/r");
    EXPECT_EQ(mid->path(), "/r/mid");
    EXPECT_EQ(leaf->path(), "/r/leaf");
}

// Each null argument is refused at the call, except a null option item, which is stored and only
// refused when out reaches it.
TEST(Cluster, VoidArgumentsAndEntriesBreakContracts) {
    const std::string s = "s";
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"make without path", [] { SX_CLUSTER(text("n"), nullptr, nullptr); }},
        {"void exclude", [] { cluster("c", "p")->add_exclude(nullptr); }},
        {"void default key", [] { cluster("c", "p")->add_default(nullptr, text("v")); }},
        {"void default value", [] { cluster("c", "p")->add_default(text("k"), nullptr); }},
        {"void visible", [] { cluster("c", "p")->add_visible(nullptr); }},
        {"void option name", [] { cluster("c", "p")->add_option(nullptr, nullptr, texts(1, {})); }},
        {"void option items", [] { cluster("c", "p")->add_option(text("o"), text("v"), nullptr); }},
        {"void prefix", [] { cluster("c", "p")->prepend_cluster_path(nullptr); }},
        {"void symbol", [&] { cluster("c", "p")->replace_path_symbol(nullptr, &s); }},
        {"void value", [&] { cluster("c", "p")->replace_path_symbol(&s, nullptr); }},
        {"void option item in out",
         [] {
             auto c = cluster("c", "p");
             c->add_option(text("o"), nullptr, texts(1, {"a", nullptr}));
             c->out();
         }},
    };
    for (const auto& [what, call] : cases) EXPECT_THROW(call(), SX_CONTRACT_VIOLATION) << what;

    // A void subcluster, met one level down, by every walk.
    auto mid = cluster("mid", "m");
    mid->set_subclusters(clusters(1, {cluster("a", "a"), nullptr}));
    auto top = cluster("top", "t");
    top->set_subclusters(clusters(1, {mid}));
    // The null entry sits one level down, and each of the three walks refuses it when it gets
    // there.
    EXPECT_THROW(top->prepend_cluster_path(&s), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(top->replace_path_symbol(&s, &s), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(top->out(), SX_CONTRACT_VIOLATION);
}

// The loop tries a long cycle through b and c and then a one-step cycle of a to itself.
TEST(Cluster, ClusterInsideItsOwnTreeBreaksAContract) {
    const std::string s = "s";
    auto a = cluster("a", "a");
    auto b = cluster("b", "b");
    auto c = cluster("c", "c");
    // a -> b -> c -> a, and a -> a directly.
    b->set_subclusters(clusters(1, {c}));
    c->set_subclusters(clusters(1, {a}));
    for (auto top : {clusters(1, {b}), clusters(1, {a})}) {
        a->set_subclusters(top);
        try {
            a->out();
            ADD_FAILURE() << "out of a cyclic tree returned";
        } catch (const SX_CONTRACT_VIOLATION& e) {
            // out names its routine and the tag subcluster_not_own_ancestor when it finds the
            // cycle.
            EXPECT_EQ(e.routine(), "SX_CLUSTER.out");
            EXPECT_EQ(e.tag(), "subcluster_not_own_ancestor");
        }
        EXPECT_THROW(a->prepend_cluster_path(&s), SX_CONTRACT_VIOLATION);
        EXPECT_THROW(b->replace_path_symbol(&s, &s), SX_CONTRACT_VIOLATION);
    }
    a->set_subclusters(nullptr);  // lets the clusters go
    // Each walk changed the paths it reached before the cycle showed.
    EXPECT_EQ(b->out(), "b :\t\"sb\"\n\t\tcluster\n\t\t\tc :\t\"sc\"\n\t\tcluster\n\t\t\ta :\t\"ssa\"\n\t\tend\n\t\tend");
}

TEST(Cluster, DeepTreeNeedsNoDeepStack) {
    // At this depth, each walk, out and the release of top would need 200000 nested frames if they
    // went one call per level.
    const int depth = 200000;
    auto top = cluster("c", "p");
    SX_CLUSTER* bottom = top.get();
    for (int i = 1; i < depth; ++i) {
        auto next = cluster("c", "p");
        bottom->set_subclusters(clusters(1, {next}));
        bottom = next.get();
    }
    const std::string prefix = "/";
    top->prepend_cluster_path(&prefix);
    const std::string symbol = "X";
    // No path holds "$", so the replacement leaves every path as "/p".
    top->replace_path_symbol(&symbol, &prefix);
    EXPECT_EQ(bottom->path(), "/p");
    const std::string text = top->out();
    // Every head is 8 characters; below the top each adds its tabs and new
    // line, and each but the bottom its cluster and end lines.
    EXPECT_EQ(text.size(), static_cast<std::size_t>(depth) * 8 + static_cast<std::size_t>(depth - 1) * 20);
    // Checks the first two levels of the layout whose total length was checked above.
    EXPECT_TRUE(text.starts_with("c :\t\"/p\"\n\t\tcluster\n\t\t\tc :\t\"/p\"\n\t\tcluster\n"));
    top.reset();  // released without one call per level
}

}  // namespace
