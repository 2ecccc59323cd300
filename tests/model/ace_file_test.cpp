// Tests of the project-file model: project text, externals, path operations, and loading its clusters.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ace_file.h"
#include "model/class_info.h"
#include "model/cluster.h"
#include "model/type_system.h"
#include "project_fixtures.h"
#include "support/contract.h"

using namespace project_test;
namespace fs = std::filesystem;

namespace {

using RESOURCES = SX_ACE_FILE::RESOURCE_ARRAY;

// Builds a resource array whose first index is lower, with the items taking consecutive indices
// from it. For example, lower 5 with two items gives indices 5 and 6.
std::shared_ptr<RESOURCES> resources(int lower, std::vector<SX_ACE_FILE::RESOURCE> items) {
    return std::make_shared<RESOURCES>(lower, std::move(items));
}

// The project every line of the documented example comes from.
SX_ACE_FILE example_project(std::shared_ptr<SX_CLUSTER>* core_out = nullptr) {
    // Builds the project that example_text prints. When core_out is given, it receives the core
    // cluster so that path changes can be checked on it directly.
    SX_ACE_FILE project;
    project.set_system_name(text("demo"));
    project.set_root_class(text("APPLICATION"), text("main"), text("make"));
    project.add_default(text("assertion"), text("all"));
    project.add_default(text("debug"), text("no"));
    auto core = cluster("core", "\"/src/core\"");
    core->set_all();
    core->add_exclude(text("tests"));
    core->add_default(text("assertion"), text("require"));
    // With a void second argument the option prints as its name, a colon and its comma-separated
    // list: "debug : trace, dump".
    core->add_option(text("debug"), nullptr, texts(1, {"trace", "dump"}));
    core->add_visible(text("APPLICATION"));
    // The parent name "core" prints after the subcluster's name, as util(core).
    core->set_subclusters(clusters(1, {cluster("util", "/src/core/util", "core")}));
    project.add_cluster(core);
    // include_path has no "()" first element, so it prints in list form with one element per line.
    // object starts with "()", so it prints in value form as "object (lib.a)".
    project.set_externals(resources(1, {{text("include_path"), texts(1, {"/usr/include", "/opt/include"})},
                                        {text("object"), texts(1, {"()", "lib.a"})}}));
    project.set_generates(resources(1, {{text("c"), texts(1, {"()", "yes"})}}));
    if (core_out) *core_out = core;
    return project;
}

// The cluster path prints in quotes after a tab, and the root cluster "main" does not appear
// anywhere in the text.
const std::string example_text =
    "system\n"
    "\tdemo\n"
    "\n"
    "root\n"
    "\tAPPLICATION: make\n"
    "\n"
    "default\n"
    "\tassertion (all)\n"
    "\tdebug (no)\n"
    "\n"
    "cluster\n"
    "\tall core :\t\"/src/core\"\n"
    "\t\texclude\n"
    "\t\t\ttests;\n"
    "\t\tdefault\n"
    "\t\t\tassertion (require)\n"
    "\t\toption\n"
    "\t\t\tdebug : trace, dump\n"
    "\t\tvisible\n"
    "\t\t\tAPPLICATION end\n"
    "\t\tend\n"
    "\t\tcluster\n"
    "\t\t\tutil(core) :\t\"/src/core/util\"\n"
    "\t\tend\n"
    "\n"
    "external\n"
    "\tinclude_path:\n"
    "\t\t/usr/include,\n"
    "\t\t/opt/include\n"
    "\n"
    "\tobject (lib.a)\n"
    "\n"
    "generate\n"
    "\tc (yes)\n"
    "\n"
    "end";

TEST(AceFile, DocumentedExample) {
    SX_ACE_FILE project = example_project();
    EXPECT_EQ(project.out(), example_text);
    ASSERT_NE(project.root_cluster(), nullptr);
    // The root cluster is kept but never printed.
    EXPECT_EQ(*project.root_cluster(), "main");
    EXPECT_EQ(project.out(), example_text);  // out changes nothing
}

TEST(AceFile, NewProjectIsAllVoid) {
    SX_ACE_FILE project;
    EXPECT_EQ(project.system_name(), nullptr);
    EXPECT_EQ(project.root_class(), nullptr);
    EXPECT_EQ(project.root_cluster(), nullptr);
    EXPECT_EQ(project.creation_proc(), nullptr);
    EXPECT_EQ(project.defaults(), nullptr);
    EXPECT_EQ(project.clusters(), nullptr);
    EXPECT_EQ(project.externals(), nullptr);
    EXPECT_EQ(project.generates(), nullptr);
    // With nothing set, out gives two line breaks and the closing end.
    EXPECT_EQ(project.out(), "\n\nend");
}

TEST(AceFile, HeaderNeedsBothSystemAndRootClass) {
    struct row {
        const char* system;
        const char* root;
        const char* creation;
        const char* text;
    };
    // Traced from the rows: the system and root sections appear only when both names are set. A
    // creation procedure alone still prints ": make", and the root cluster never appears.
    const std::vector<row> rows = {
        {"demo", nullptr, nullptr, "\n\nend"},
        {nullptr, "APP", nullptr, "\n\nend"},
        {"demo", nullptr, "make", ": make\n\nend"},
        {nullptr, nullptr, "make", ": make\n\nend"},
        {"demo", "APP", nullptr, "system\n\tdemo\n\nroot\n\tAPP\n\nend"},
        {"demo", "APP", "make", "system\n\tdemo\n\nroot\n\tAPP: make\n\nend"},
    };
    for (const row& r : rows) {
        SX_ACE_FILE project;
        SX_TEXT system = r.system ? text(r.system) : nullptr;
        SX_TEXT root = r.root ? text(r.root) : nullptr;
        SX_TEXT creation = r.creation ? text(r.creation) : nullptr;
        SX_TEXT root_cluster = text("never_written");
        project.set_system_name(system);
        project.set_root_class(root, root_cluster, creation);
        EXPECT_EQ(project.system_name(), system);
        EXPECT_EQ(project.root_class(), root);
        EXPECT_EQ(project.root_cluster(), root_cluster);
        EXPECT_EQ(project.creation_proc(), creation);
        EXPECT_EQ(project.out(), r.text);
    }
}

TEST(AceFile, SectionsFollowOneAnother) {
    SX_ACE_FILE project;
    auto generates = resources(1, {{text("c"), texts(1, {"()", "yes"})}});
    project.set_generates(generates);
    EXPECT_EQ(project.generates(), generates);
    EXPECT_EQ(project.out(), "\n\ngenerate\n\tc (yes)\n\nend");

    project.add_default(text("k"), text("v"));
    EXPECT_EQ(project.out(), "\n\ndefault\n\tk (v)\n\ngenerate\n\tc (yes)\n\nend");

    auto c = cluster(nullptr, "p");
    project.add_cluster(c);
    // Both entries share one cluster object, so they get indices 1 and 2 and print the same.
    project.add_cluster(c);  // the same cluster twice is allowed
    EXPECT_EQ(project.clusters()->lower(), 1);
    EXPECT_EQ(project.clusters()->upper(), 2);
    // The project holds the cluster by shared pointer, so marking it a library after adding
    // changes both printed entries. A cluster without a name prints "library  :".
    c->set_library();  // changes after add_cluster show
    EXPECT_EQ(project.out(),
              "\n\ndefault\n\tk (v)\n\ncluster\n\tlibrary  :\t\"p\"\n\tlibrary  :\t\"p\"\n\n"
              "generate\n\tc (yes)\n\nend");

    // An empty externals list prints the keyword alone with no blank line after it, and a void
    // generates list drops its section.
    project.set_externals(resources(1, {}));  // empty: the keyword alone
    project.set_generates(nullptr);
    EXPECT_EQ(project.out(),
              "\n\ndefault\n\tk (v)\n\ncluster\n\tlibrary  :\t\"p\"\n\tlibrary  :\t\"p\"\n\nexternal\nend");
}

TEST(AceFile, ExternalEntriesInValueAndListForm) {
    struct row {
        const char* what;
        std::shared_ptr<SX_TEXT_ARRAY> entries;
        const char* text;
    };
    // Traced from the rows: value form is chosen only when the element at index 1 is exactly "()",
    // whatever the lower index. The value is then index 2, and later elements are ignored.
    // Otherwise every element from lower to upper prints on its own line, separated by commas.
    const std::vector<row> rows = {
        {"value form", texts(1, {"()", "lib.a"}), "\tobject (lib.a)\n\n"},
        {"value form, more elements", texts(1, {"()", "lib.a", "ignored"}), "\tobject (lib.a)\n\n"},
        {"value form from 0", texts(0, {"zero", "()", "one"}), "\tobject (one)\n\n"},
        {"one element", texts(1, {"/a"}), "\tobject:\n\t\t/a\n\n"},
        {"list from 0", texts(0, {"/z", "/a", "/b"}), "\tobject:\n\t\t/z,\n\t\t/a,\n\t\t/b\n\n"},
        {"list from -2 to 1", texts(-2, {"w", "x", "y", "z"}), "\tobject:\n\t\tw,\n\t\tx,\n\t\ty,\n\t\tz\n\n"},
        {"not quite ()", texts(1, {"( )", "v"}), "\tobject:\n\t\t( ),\n\t\tv\n\n"},
        {"empty first element", texts(1, {"", "v"}), "\tobject:\n\t\t,\n\t\tv\n\n"},
    };
    for (const row& r : rows) {
        std::string out = "before\n";
        // print_externals appends to the given string and keeps what was already there.
        SX_ACE_FILE::print_externals(resources(1, {{text("object"), r.entries}}).get(), &out);
        EXPECT_EQ(out, std::string("before\n") + r.text) << r.what;
    }

    // The list itself from 5, read from its lower to its upper index.
    std::string out;
    // The entries print in index order from 5, each followed by a blank line. An empty list
    // appends nothing, unlike out, which prints the keyword.
    SX_ACE_FILE::print_externals(
        resources(5, {{text("a"), texts(1, {"()", "1"})}, {text("b"), texts(1, {"2"})}}).get(), &out);
    EXPECT_EQ(out, "\ta (1)\n\n\tb:\n\t\t2\n\n");
    out.clear();
    SX_ACE_FILE::print_externals(resources(5, {}).get(), &out);
    EXPECT_EQ(out, "");
}

TEST(AceFile, PathOperationsReachEveryClusterAndNothingElse) {
    std::shared_ptr<SX_CLUSTER> core;
    SX_ACE_FILE project = example_project(&core);
    const std::string prefix = "$(HOME)";
    // Traced: "/src/core" becomes "$(HOME)/src/core" and then "/home/me/src/core", and the
    // subcluster is reached too. path() gives the path without quotes while out keeps them, so the
    // expected text inserts "/home/me" after each opening quote.
    project.prepend_cluster_paths(&prefix);
    const std::string symbol = "HOME";
    const std::string value = "/home/me";
    project.replace_path_symbol(&symbol, &value);
    EXPECT_EQ(core->path(), "/home/me/src/core");
    EXPECT_EQ(core->subclusters()->item(1)->path(), "/home/me/src/core/util");
    std::string expected = example_text;
    for (const char* path : {"\"/src/core\"", "\"/src/core/util\""})
        expected.replace(expected.find(path), 1, "\"/home/me");
    EXPECT_EQ(project.out(), expected);

    // Neither operation changes a project without clusters.
    SX_ACE_FILE empty;
    empty.prepend_cluster_paths(&prefix);
    empty.replace_path_symbol(&symbol, &value);
    EXPECT_EQ(empty.out(), "\n\nend");
}

TEST(AceFile, VoidArgumentsAndBadEntriesBreakContracts) {
    const std::string s = "s";
    // Builds a project with one external entry and prints it, so the entry's checks run inside
    // out.
    auto print = [](std::shared_ptr<SX_TEXT_ARRAY> entries, SX_TEXT kind = text("k")) {
        SX_ACE_FILE project;
        project.set_externals(resources(1, {{kind, entries}}));
        project.out();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"void default key", [] { SX_ACE_FILE().add_default(nullptr, text("v")); }},
        {"void default value", [] { SX_ACE_FILE().add_default(text("k"), nullptr); }},
        {"void cluster", [] { SX_ACE_FILE().add_cluster(nullptr); }},
        {"void prefix", [] { SX_ACE_FILE().prepend_cluster_paths(nullptr); }},
        {"void symbol", [&] { SX_ACE_FILE().replace_path_symbol(nullptr, &s); }},
        {"void value", [&] { SX_ACE_FILE().replace_path_symbol(&s, nullptr); }},
        {"void list", [] {
             std::string out;
             SX_ACE_FILE::print_externals(nullptr, &out);
         }},
        {"void text", [] { SX_ACE_FILE::print_externals(resources(1, {}).get(), nullptr); }},
        {"void entries", [&] { print(nullptr); }},
        {"void kind", [&] { print(texts(1, {"a"}), nullptr); }},
        {"void first element", [&] { print(texts(1, {nullptr, "a"})); }},
        {"empty entries", [&] { print(texts(1, {})); }},
        {"entries without index 1", [&] { print(texts(2, {"a", "b"})); }},
        {"value form without index 2", [&] { print(texts(1, {"()"})); }},
        {"void value in value form", [&] { print(texts(1, {"()", nullptr})); }},
        {"void element in list form", [&] { print(texts(0, {"a", "b", nullptr})); }},
        {"void entries in generates", [] {
             SX_ACE_FILE project;
             project.set_generates(resources(1, {{text("c"), nullptr}}));
             project.out();
         }},
    };
    // Each case must throw SX_CONTRACT_VIOLATION, and the label names the failing case.
    for (const auto& [what, call] : cases) EXPECT_THROW(call(), SX_CONTRACT_VIOLATION) << what;

    SX_ACE_FILE cyclic;
    auto c = cluster("c", "p");
    // The cluster is made its own subcluster, so printing and prepending throw instead of
    // recursing without end.
    c->set_subclusters(clusters(1, {c}));
    cyclic.add_cluster(c);
    EXPECT_THROW(cyclic.out(), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(cyclic.prepend_cluster_paths(&s), SX_CONTRACT_VIOLATION);
    // Breaks the ownership cycle c → subclusters → c so the cluster is freed when the test ends.
    c->set_subclusters(nullptr);
}

// A fresh directory under the system's temporary directory, removed afterwards.
class AceClusters : public ::testing::Test {
protected:
    // Lays out app with a subdirectory, lib, nested and a directory literally named $HOME, each
    // holding one class.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ace-clusters-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        write("app/a.e", "class A end");
        write("app/sub/b.e", "class B end");
        write("lib/l.e", "class L end");
        write("nested/n.e", "class N end");
        write("$HOME/h.e", "class H end");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void write(const std::string& relative, const std::string& text) {
        fs::path path = fs::path(root) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A project with an application cluster (its subcluster elsewhere is not
    // loaded), a library cluster and a cluster whose path holds a symbol.
    SX_ACE_FILE project() const {
        // The app path is given in quotes, which loading accepts, since A is found.
        SX_ACE_FILE result;
        auto app = cluster("app", "\"" + root + "/app\"");
        app->set_subclusters(clusters(1, {cluster("nested", root + "/nested", "app")}));
        result.add_cluster(app);
        auto lib = cluster("lib", root + "/lib");
        lib->set_library();
        result.add_cluster(lib);
        result.add_cluster(cluster("home", root + "/$HOME"));
        return result;
    }

    static std::vector<std::string> names(const SX_TYPE_SYSTEM& system) {
        std::vector<std::string> result;
        // Names are sorted so the checks do not depend on the order classes() gives.
        for (const auto& [name, info] : system.classes()) result.push_back(name);
        std::sort(result.begin(), result.end());
        return result;
    }

    std::string root;
};

TEST_F(AceClusters, LoadsEachClusterDirectoryWithOrWithoutLibraries) {
    SX_ACE_FILE ace = project();
    SX_TYPE_SYSTEM without_libraries;
    // Traced: passing true skips the library. A and B load, B from app's subdirectory, while N and
    // the class under the literal $HOME directory do not.
    without_libraries.add_ace_clusters(&ace, true);
    EXPECT_EQ(names(without_libraries), (std::vector<std::string>{"A", "B"}));

    SX_TYPE_SYSTEM with_libraries;
    with_libraries.add_ace_clusters(&ace, false);
    EXPECT_EQ(names(with_libraries), (std::vector<std::string>{"A", "B", "L"}));
    // The class records the directory of the cluster it came from.
    EXPECT_EQ(with_libraries.get_class("L")->cluster_dir(), root + "/lib");

    // Once its symbol is replaced, the cluster's directory is loaded.
    const std::string symbol = "HOME";
    const std::string value = "home";
    // The path root/$HOME becomes root/home, where g.e is written, so G loads and H does not.
    ace.replace_path_symbol(&symbol, &value);
    write("home/g.e", "class G end");
    SX_TYPE_SYSTEM replaced;
    replaced.add_ace_clusters(&ace, true);
    EXPECT_EQ(names(replaced), (std::vector<std::string>{"A", "B", "G"}));
}

TEST_F(AceClusters, ClusterListOfAnyBounds) {
    auto lib = cluster("lib", root + "/lib");
    lib->set_library();
    // A list starting at -1 is read across all three indices. The missing directory adds nothing
    // and raises no error.
    auto list = clusters(-1, {lib, cluster("nested", root + "/nested"), cluster("gone", root + "/missing")});
    SX_TYPE_SYSTEM system;
    system.add_cluster_list(list.get(), true);
    EXPECT_EQ(names(system), (std::vector<std::string>{"N"}));
    // The second call adds L, and N, already present, is not counted twice.
    system.add_cluster_list(list.get(), false);
    EXPECT_EQ(names(system), (std::vector<std::string>{"L", "N"}));
    // An empty list changes nothing.
    system.add_cluster_list(clusters(1, {}).get(), false);
    EXPECT_EQ(system.num_classes(), 2);
}

TEST_F(AceClusters, VoidProjectListOrClusterBreaksAContract) {
    SX_TYPE_SYSTEM system;
    SX_ACE_FILE empty;
    EXPECT_THROW(system.add_ace_clusters(nullptr, false), SX_CONTRACT_VIOLATION);
    // A project with no clusters breaks the precondition too.
    EXPECT_THROW(system.add_ace_clusters(&empty, false), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(system.add_cluster_list(nullptr, false), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(system.add_cluster_list(clusters(1, {cluster("app", root + "/app"), nullptr}).get(), false),
                 SX_CONTRACT_VIOLATION);
    // Clusters are loaded in order up to the void one, so A and B from app remain.
    EXPECT_EQ(system.num_classes(), 2);  // the clusters before the void one were loaded
}

}  // namespace
