// Tests of the registry: loading a directory tree, lookups, and the relation passes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/class_info.h"
#include "model/feature_info.h"
#include "model/identifier_info.h"
#include "model/type_info.h"
#include "model/type_system.h"
#include "model_fixtures.h"
#include "parser/diagnostics.h"
#include "support/contract.h"
#include "syntax/parse_arena.h"
#include "syntax/parse_node.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory under the system's temporary directory, removed afterwards.
class TempTree : public ::testing::Test {
protected:
    // mkdtemp fills in the trailing XXXXXX in place, so it gets the string's own writable buffer.
    // On success the buffer holds the name of the directory it created, and the assertion stops
    // the test before anything is written if creation failed.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "model-tree-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        // The error_code overload of remove_all reports a failed deletion instead of throwing out
        // of teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Parent directories are created first, so a nested relative path such as "sub/EIFGEN/e.e" can
    // be written in one call. The temporary stream is flushed and closed at the end of the
    // statement.
    void write(const std::string& relative, const std::string& text) {
        fs::path path = fs::path(root) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // The path is joined as text with "/" rather than through fs::path, so it compares equal to
    // the file and directory strings the registry reports.
    std::string path(const std::string& relative) const { return root + "/" + relative; }

    std::string root;
};

// Sorting makes the comparison independent of the order in which classes() yields its entries.
std::vector<std::string> sorted_names(const SX_TYPE_SYSTEM& system) {
    std::vector<std::string> names;
    for (const auto& [name, info] : system.classes()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// The compile-error list is shared by the whole process, so tests compare the count before and
// after an action rather than its absolute value.
int error_count() {
    return SX_TYPE_SYSTEM::get_compile_error().num_errors();
}

// Only files whose names end exactly in lowercase ".e" are candidates: "A.E", "a.ee" and "a.e.bak"
// load nothing. Hidden entries and the .svn, Documentation and EIFGEN directories are skipped,
// while a file named documentation.e loads. A directory named dir.e is walked, not read.
TEST_F(TempTree, LoadsOnlyClassFilesOutsideSkippedEntries) {
    write("a.e", "class A end");
    write(".hidden.e", "class HIDDEN end");
    write(".svn/x.e", "class SVN end");
    write("Documentation/d.e", "class DOC end");
    write("sub/EIFGEN/e.e", "class EIF end");
    write("documentation.e", "class DOCFILE end");
    write("A.E", "class UPPER end");
    write("a.ee", "class EE end");
    write("a.e.bak", "class BAK end");
    write("dir.e/inner.e", "class INNER end");
    write("foo.e", "class FOO feature x: INTEGER end");
    write("sub/foo.e", "class FOO feature y: INTEGER end");
    write("two.e", "class TWO1 end class TWO2 end");
    write("bad.e", "class BAD feature end end");
    write("bad2.e", "class B1 end class B2 feature x: end");
    write("empty.e", "");
    write("case.e", "class Foo end");
    // A named pipe with a class-file name counts as one of the three errors expected below.
    ASSERT_EQ(::mkfifo(path("fifo.e").c_str(), 0600), 0);

    int errors_before = error_count();
    std::vector<std::string> seen;
    SX_TYPE_SYSTEM system;
    // The observer records every candidate file handed to the loader, whether or not it loaded.
    // The expected count of 11 is the ten regular .e files outside skipped entries plus the pipe.
    system.set_file_observer([&seen](const std::string& file, bool) { seen.push_back(file); });
    system.add_cluster(root, true);

    // B1 is missing although it comes before the faulty class in bad2.e, so a file with a parse
    // error registers none of its classes. empty.e registers nothing and reports nothing.
    EXPECT_EQ(sorted_names(system),
              (std::vector<std::string>{"A", "DOCFILE", "FOO", "Foo", "INNER", "TWO1", "TWO2"}));
    EXPECT_TRUE(system.has_error());
    EXPECT_EQ(error_count() - errors_before, 3);  // bad.e, bad2.e, fifo.e; none for empty.e
    EXPECT_EQ(seen.size(), 11u);
    // Lookups distinguish case: "Foo" from case.e is its own class, and "foo" is absent.
    EXPECT_FALSE(system.has_class("foo"));

    // foo.e and sub/foo.e both declare FOO. The subdirectory is read after the root's files, so
    // its version, with feature y, is the one kept.
    auto foo = system.get_class("FOO");
    EXPECT_EQ(foo->file_name(), path("sub/foo.e"));
    EXPECT_EQ(foo->cluster_dir(), path("sub"));
    EXPECT_NE(foo->find_feature("y"), nullptr);
    EXPECT_EQ(system.get_class("INNER")->cluster_dir(), path("dir.e"));
    auto two1 = system.get_class("TWO1");
    auto two2 = system.get_class("TWO2");
    EXPECT_EQ(two1->file_name(), path("two.e"));
    EXPECT_EQ(two1->file_name(), two2->file_name());
    // Classes from one file share a single directory-text object, not just equal strings.
    EXPECT_EQ(two1->cluster_dir_object(), two2->cluster_dir_object());  // one directory text
    EXPECT_EQ(system.get_class("A")->cluster_dir(), root);
    // Asking for an unregistered class is a contract violation rather than a null result.
    EXPECT_THROW(system.get_class("foo"), SX_CONTRACT_VIOLATION);
    EXPECT_EQ(system.list_all_classes().size(), 7u);
}

TEST_F(TempTree, DirectoryFilesComeBeforeSubdirectoriesWalkedLastListedFirst) {
    write("a.e", "class A end");
    write("X/x.e", "class X end");
    write("b.e", "class B end");
    write("Y/y.e", "class Y end");
    write("Y/Z/z.e", "class Z end");

    // The order the walk must follow, from the listings themselves.
    std::vector<std::string> expected;
    // The expected order uses a stack. A directory is popped, its files are recorded in listing
    // order and its subdirectories are pushed, so a directory's files come before any of its
    // subdirectories, and the last-listed subdirectory is walked first.
    std::vector<std::string> pending{root};
    while (!pending.empty()) {
        std::string dir = pending.back();
        pending.pop_back();
        for (const auto& entry : fs::directory_iterator(dir)) {
            // The path is built as text in the same form the registry reports, so the vectors
            // compare as strings.
            std::string p = dir + "/" + entry.path().filename().string();
            if (entry.is_directory())
                pending.push_back(p);
            else
                expected.push_back(p);
        }
    }
    std::vector<std::string> seen;
    SX_TYPE_SYSTEM system;
    system.set_file_observer([&seen](const std::string& file, bool) { seen.push_back(file); });
    system.add_cluster(root, true);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(system.get_class("Z")->cluster_dir(), root + "/Y/Z");

    SX_TYPE_SYSTEM flat;
    // With the recursion flag false, only the root's own files load.
    flat.add_cluster(root, false);
    EXPECT_EQ(sorted_names(flat), (std::vector<std::string>{"A", "B"}));
}

TEST_F(TempTree, LinkLoopsEndAndMissingDirectoriesLoadNothing) {
    write("a.e", "class A end");
    write("sub/b.e", "class B end");
    // sub/back points back to the root and makes a loop. "again" is a second route to sub, and
    // dangling.e names a file that does not exist.
    fs::create_directory_symlink(root, path("sub/back"));
    fs::create_directory_symlink(path("sub"), path("again"));
    fs::create_symlink(path("nowhere"), path("dangling.e"));

    std::vector<std::string> seen;
    SX_TYPE_SYSTEM system;
    system.set_file_observer([&seen](const std::string& file, bool) { seen.push_back(file); });
    system.add_cluster(root, true);
    EXPECT_EQ(sorted_names(system), (std::vector<std::string>{"A", "B"}));
    // sub is walked once, directly or through "again"; never through "back".
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const std::string& f) { return f.ends_with("/b.e"); }), 1);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const std::string& f) { return f.ends_with("/a.e"); }), 1);

    int errors_before = error_count();
    // A directory that does not exist yields an empty registry with no error flag and no
    // diagnostic.
    SX_TYPE_SYSTEM missing;
    missing.add_cluster(path("no-such-dir"), true);
    EXPECT_EQ(missing.num_classes(), 0);
    EXPECT_FALSE(missing.has_error());
    EXPECT_EQ(error_count(), errors_before);
    // Both passes require at least one registered class, so on an empty registry they fail their
    // contract.
    EXPECT_THROW(missing.list_all_classes(), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(missing.collect_inheritance(), SX_CONTRACT_VIOLATION);
}

// Two links in each of 30 nested directories to the next one: 3^30 ways to
// the deepest directory, each directory walked once all the same.
TEST_F(TempTree, LinkDiamondsWalkEachDirectoryOnce) {
    // Each directory holds its real child plus two links to it, which gives three routes per level
    // and 3^30 paths to the deepest class. Only a walk that remembers directories it has already
    // entered finishes.
    const int levels = 30;
    std::string parent, here;  // the directories of levels i - 1 and i, relative to the root ("" or ".../")
    for (int i = 0; i <= levels; ++i) {
        if (i > 0) {
            parent = here;
            here += "d" + std::to_string(i) + "/";
            fs::create_directories(path(here));
            // Both links sit in the parent, next to the real subdirectory they point to.
            fs::create_directory_symlink(path(here), path(parent + "link_a"));
            fs::create_directory_symlink(path(here), path(parent + "link_b"));
        }
        // Every level gets one class file, C0 in the root up to C30 in the deepest directory, 31
        // in all.
        write(here + "c" + std::to_string(i) + ".e", "class C" + std::to_string(i) + " end");
    }
    std::map<std::string, int> loads;  // class file name -> times loaded
    SX_TYPE_SYSTEM system;
    system.set_file_observer([&loads](const std::string& file, bool loaded) {
        // Every file the walk reaches must load, so no route may report a file as a failure.
        EXPECT_TRUE(loaded) << file;
        ++loads[fs::path(file).filename().string()];
    });
    system.add_cluster(root, true);
    EXPECT_EQ(system.num_classes(), levels + 1);
    EXPECT_EQ(loads.size(), static_cast<std::size_t>(levels + 1));
    // Each of the 31 file names is loaded exactly once.
    for (const auto& [file, times] : loads) EXPECT_EQ(times, 1) << file;
}

TEST(TypeSystem, QueriesOverRegisteredClasses) {
    SX_TYPE_SYSTEM system;
    // f has no type and is a command, q has a type and is a query, and a is an attribute. All
    // three are registered under cluster "D".
    system.add_class_info(model_test::describe("class BAR feature f is do end; q: INTEGER is do end; a: INTEGER end"),
                          "D");
    // The short form lists each class with its cluster in brackets. The long form adds one
    // indented line per feature, with " : TYPE" when it has a type.
    EXPECT_EQ(system.print_class_list(false), "BAR [D]\n");
    EXPECT_EQ(system.print_class_list(true), "Class: BAR\n   f\n   q : INTEGER\n   a : INTEGER\n [D]\n");
    EXPECT_TRUE(system.has_class_with_feature("BAR", "f", SX_TYPE_SYSTEM::command_kind));
    EXPECT_FALSE(system.has_class_with_feature("BAR", "f", SX_TYPE_SYSTEM::query_kind));
    EXPECT_TRUE(system.has_class_with_feature("BAR", "q", SX_TYPE_SYSTEM::query_kind));
    EXPECT_TRUE(system.has_class_with_feature("BAR", "a", SX_TYPE_SYSTEM::attribute_kind));
    EXPECT_FALSE(system.has_class_with_feature("BAR", "zz", SX_TYPE_SYSTEM::attribute_kind));
    // A kind code outside the three named kinds, such as 4, breaks the contract, and so does a
    // class name that is not registered.
    EXPECT_THROW(system.has_class_with_feature("BAR", "f", 4), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(system.has_class_with_feature("bar", "f", 1), SX_CONTRACT_VIOLATION);
    EXPECT_EQ(system.find_classes_with_feature("q").size(), 1u);
    EXPECT_EQ(system.find_cluster_classes("D").size(), 1u);
    EXPECT_TRUE(system.find_cluster_classes("E").empty());
}

// ---------------------------------------------------------------- relations

std::vector<std::string> names_of(const SX_ARRAY<SX_CLASS_INFO>* list) {
    std::vector<std::string> names;
    // A null list reads as an empty one, so "no array" and "empty array" compare alike in these
    // tests.
    if (list)
        for (const auto& info : *list) names.push_back(info->name()->id_value());
    return names;
}

std::vector<std::string> texts_of(const SX_ARRAY<SX_TYPE_INFO>* list) {
    std::vector<std::string> texts;
    if (list)
        for (const auto& type : *list) texts.push_back(type->out());
    return texts;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

SX_TYPE_SYSTEM& load(SX_TYPE_SYSTEM& system, const std::string& text) {
    // Every class in the text is registered under cluster "D". The registry is returned so a call
    // can be chained.
    system.add_class_info(model_test::describe(text), "D");
    return system;
}

TEST(ClassRelations, AncestorsAndDescendants) {
    SX_TYPE_SYSTEM with_any;
    // C names A twice and the unregistered B. Its ancestors come out as ANY first and then A once,
    // with B left out.
    load(with_any, "class ANY end class A end class C inherit A; B; A end");
    with_any.collect_inheritance();
    auto any = with_any.get_class("ANY");
    auto a = with_any.get_class("A");
    auto c = with_any.get_class("C");
    EXPECT_EQ(names_of(c->ancestors()), (std::vector<std::string>{"ANY", "A"}));
    EXPECT_EQ(names_of(a->descendants()), (std::vector<std::string>{"C"}));
    // ANY counts among its own descendants and is its own only ancestor. A class with no heirs has
    // a null descendant array rather than an empty one.
    EXPECT_EQ(sorted(names_of(any->descendants())), (std::vector<std::string>{"A", "ANY", "C"}));
    EXPECT_EQ(names_of(any->ancestors()), (std::vector<std::string>{"ANY"}));
    EXPECT_EQ(c->descendants(), nullptr);

    // A second pass leaves every array as it was.
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> before;
    // Each class's arrays are recorded by name so the second pass can be checked for neither
    // duplicating nor reordering them.
    for (const auto& info : with_any.list_all_classes())
        before[info->name()->id_value()] = {names_of(info->ancestors()), names_of(info->descendants())};
    with_any.collect_inheritance();
    for (const auto& info : with_any.list_all_classes())
        EXPECT_EQ(before[info->name()->id_value()],
                  std::make_pair(names_of(info->ancestors()), names_of(info->descendants())));

    // A class registered since the last pass is linked by the next one.
    load(with_any, "class D inherit A end");
    with_any.collect_inheritance();
    EXPECT_EQ(names_of(a->descendants()), (std::vector<std::string>{"C", "D"}));

    // An ancestor list rebuilt against another registry is rebuilt again by the next pass.
    SX_TYPE_SYSTEM only_c;
    // A registry holding only C knows neither ANY nor A, so rebuilding C's ancestors against it
    // leaves the list empty. The next pass over the full registry restores ANY and A.
    only_c.add_class_info({c}, "E");
    c->collect_ancestors(&only_c);
    EXPECT_EQ(names_of(c->ancestors()), std::vector<std::string>{});
    with_any.collect_inheritance();
    EXPECT_EQ(names_of(c->ancestors()), (std::vector<std::string>{"ANY", "A"}));

    SX_TYPE_SYSTEM without_any;
    // Without a registered ANY nothing is added implicitly, and the written ANY is dropped like B.
    // E lists only C, so an ancestor list holds direct parents, not their ancestors in turn.
    load(without_any, "class A end class C inherit A; B; A; ANY end class E inherit C end");
    without_any.collect_inheritance();
    EXPECT_EQ(names_of(without_any.get_class("C")->ancestors()), (std::vector<std::string>{"A"}));
    EXPECT_EQ(names_of(without_any.get_class("E")->ancestors()), (std::vector<std::string>{"C"}));
    EXPECT_EQ(names_of(without_any.get_class("A")->ancestors()), std::vector<std::string>{});
}

TEST(ClassRelations, SuppliersAndClients) {
    SX_TYPE_SYSTEM system;
    load(system, "class A end class LIST [G] end class C feature f (x: A): LIST [A] is do end; g: A end");
    // The pass fills suppliers from C's feature signatures. C's list comes out as exactly "LIST [
    // A ]" then "A".
    system.collect_clients_suppliers();
    auto c = system.get_class("C");
    EXPECT_EQ(texts_of(c->suppliers()), (std::vector<std::string>{"LIST [ A ]", "A"}));
    // Running the pass a second time must not duplicate entries. A and LIST each still list only C
    // as client.
    system.collect_clients_suppliers();
    for (const char* name : {"A", "LIST"}) {
        auto supplier = system.get_class(name);
        ASSERT_TRUE(supplier->clients()) << name;
        EXPECT_EQ(texts_of(supplier->clients()), std::vector<std::string>{"C"}) << name;
        EXPECT_TRUE(texts_of(supplier->suppliers()).empty());
    }
    EXPECT_EQ(c->clients(), nullptr);

    auto a = system.get_class("A");
    SX_TYPE_SYSTEM other;
    load(other, "class A end class B feature b: LIST [A] end");
    auto fresh_a = other.get_class("A");
    // collect_clients scans the given classes for uses of this one. B counts because A appears as
    // a generic argument in LIST [A].
    fresh_a->collect_clients(SX_ARRAY<SX_CLASS_INFO>{other.get_class("B"), c});
    EXPECT_EQ(texts_of(fresh_a->clients()), (std::vector<std::string>{"B", "C"}));  // generics count
    EXPECT_THROW(a->add_client(nullptr), SX_CONTRACT_VIOLATION);

    // The first supplier of C is LIST [A]. Resolving it finds the registered LIST class, and a
    // name with no registered class resolves to null.
    const SX_TYPE_INFO& list_of_a = *c->suppliers()->front();
    EXPECT_EQ(list_of_a.resolve_type(&system), system.get_class("LIST"));
    EXPECT_EQ(SX_TYPE_INFO::make_str("NONE")->resolve_type(&system), nullptr);
}

// The NT_CLASS node of "class NAME inherit PARENT end" (no parent when null).
SX_PARSE_NODE* class_node(SX_PARSE_ARENA& arena, const std::string& name, const std::string* parent) {
    auto node = [&arena](int nt, std::initializer_list<SX_PARSE_NODE*> children) {
        return SX_PARSE_NODE::make(arena, nt, SX_NODE_ARRAY::make(arena, children), 1);
    };
    auto identifier = [&arena](const std::string& text) {
        return SX_PARSE_NODE::leaf(arena, SX_NODE_TYPE::NT_IDENTIFIER, text, 1, 1);
    };
    // Without a parent the parents slot stays null. Otherwise it holds one parent whose class type
    // has no generics.
    SX_PARSE_NODE* parents = nullptr;
    if (parent)
        parents = node(SX_NODE_TYPE::NT_PARENTS_LIST,
                       {node(SX_NODE_TYPE::NT_PARENT,
                             {node(SX_NODE_TYPE::NT_CLASS_TYPE, {identifier(*parent), nullptr}), nullptr})});
    // The class node has eleven slots, with the name in the third and the parents in the sixth, as
    // the parser tests read them.
    return node(SX_NODE_TYPE::NT_CLASS, {nullptr, nullptr, identifier(name), nullptr, nullptr, parents, nullptr,
                                         nullptr, nullptr, nullptr, nullptr});
}

TEST(ClassRelations, LongInheritanceChainsGoWithoutRecursion) {
    // C0 has no parent and each Ci inherits C(i-1), which gives a chain of 100000 classes under
    // ANY. A recursive walk over it would be that deep.
    const int length = 100000;
    auto arena = std::make_shared<SX_PARSE_ARENA>();
    std::vector<std::shared_ptr<SX_CLASS_INFO>> classes;
    classes.push_back(std::make_shared<SX_CLASS_INFO>(class_node(*arena, "ANY", nullptr), arena));
    std::string previous = "C0";
    classes.push_back(std::make_shared<SX_CLASS_INFO>(class_node(*arena, previous, nullptr), arena));
    for (int i = 1; i < length; ++i) {
        std::string name = "C";
        name += std::to_string(i);
        classes.push_back(std::make_shared<SX_CLASS_INFO>(class_node(*arena, name, &previous), arena));
        previous = name;
    }
    {
        SX_TYPE_SYSTEM system;
        system.add_class_info(classes, "D");
        system.collect_inheritance();
        // ANY's descendants are all 100000 Ci plus ANY itself, hence length + 1.
        EXPECT_EQ(system.get_class("ANY")->descendants()->size(), static_cast<std::size_t>(length + 1));
        EXPECT_EQ(names_of(system.get_class("C7")->ancestors()), (std::vector<std::string>{"ANY", "C6"}));
        EXPECT_EQ(names_of(system.get_class("C6")->descendants()), (std::vector<std::string>{"C7"}));
    }
    // Linked descriptions that outlive the registry were unlinked, not leaked.
    EXPECT_EQ(classes[5]->ancestors(), nullptr);

    // A line of descendants hanging on its first class goes with it.
    for (int i = 1; i < length; ++i) classes[i]->add_descendant(classes[i + 1]);
    std::shared_ptr<SX_CLASS_INFO> head = classes[1];
    // Clearing the vector and then releasing head leaves the descendant links as the last owners.
    // The whole 100000-long line is destroyed from its first class, and the test is meant to check
    // that this completes.
    classes.clear();
    head.reset();
}

}  // namespace
