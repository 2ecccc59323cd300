// printtree: the indented text form of a subtree, one line per node or void slot.
#include <vector>

#include "support/contract.h"
#include "syntax/parse_node.h"

namespace {

// Indentation of a line at the given level: a bar where a column marker
// stands, a blank elsewhere. Markers are appended along one path from the
// top, so the list is increasing; one merge pass suffices.
void indent(std::string& buffer, int level, const std::vector<int>& markers) {
    auto marker = markers.begin();
    for (int j = 0; j < level; ++j) {
        while (marker != markers.end() && *marker < j) ++marker;
        buffer += (marker != markers.end() && *marker == j) ? '|' : ' ';
    }
}

// The text of a printed line after its indentation: the branch mark (none
// at level 0) and the node's out text, or "|- Void" for a void slot.
void append_body(std::string& buffer, const SX_PARSE_NODE* node, int level) {
    if (node == nullptr) {
        buffer += "|- Void";
        return;
    }
    if (level != 0) buffer += node->children() != nullptr ? "|-\\ " : "|- ";
    node->append_out(buffer);
}

// Visits the lines of the printed subtree in order, without recursion:
// on_line (node or void, level, markers) for each line; markers are
// the printer's open columns as they stand for that line. Stops early when
// on_line answers true.
template <class ON_LINE>
void for_each_line(const SX_PARSE_NODE* top, int level, std::vector<int>& markers, ON_LINE on_line) {
    // One frame per node whose children are being visited, in place of the
    // recursion: the next slot to visit and the node's level.
    struct frame {
        const SX_PARSE_NODE* node;
        int level;
        int next;  // index of the next slot
    };
    std::vector<frame> stack;

    auto enter = [&](const SX_PARSE_NODE* node, int at) {
        if (SX_NODE_ARRAY* array = node->children()) {
            if (array->count() > 1) markers.push_back(at + 2);
            stack.push_back({node, at, array->lower()});
        }
    };

    if (on_line(top, level, markers)) return;
    enter(top, level);
    while (!stack.empty()) {
        frame& current = stack.back();
        const SX_NODE_ARRAY* array = current.node->children();
        if (current.next > array->upper()) {
            stack.pop_back();
            continue;
        }
        int i = current.next++;
        int child_level = current.level + 2;
        // A node's marker goes once its last but one slot is visited, that is
        // just before its last slot; deeper markers are all gone by then.
        if (array->count() > 1 && i == array->upper()) markers.pop_back();
        SX_PARSE_NODE* child = array->item(i);
        if (on_line(child, child_level, markers)) {
            markers.clear();
            return;
        }
        if (child != nullptr) enter(child, child_level);  // may grow the stack; `current` is stale now
    }
}

}  // namespace

std::vector<int>& SX_PARSE_NODE::col_list() {
    static std::vector<int> list;
    return list;
}

std::string SX_PARSE_NODE::printtree() const {
    std::string result;
    result.reserve(50000);
    col_list().clear();
    printnode(0, &result);
    ensure(!result.empty(), "SX_PARSE_NODE.printtree");
    return result;
}

void SX_PARSE_NODE::printnode(int level, std::string* buffer) const {
    require(level >= 0 && buffer != nullptr, "SX_PARSE_NODE.printnode");
    for_each_line(this, level, col_list(),
                  [buffer](const SX_PARSE_NODE* node, int at, const std::vector<int>& markers) {
                      indent(*buffer, at, markers);
                      append_body(*buffer, node, at);
                      *buffer += '\n';
                      return false;
                  });
}

bool SX_PARSE_NODE::printtree_has(std::string_view pattern) const {
    col_list().clear();
    if (pattern.empty()) return true;
    // A match lies within one printed line, as the pattern holds no line end.
    // It can begin inside a line's indentation only when its first character
    // is one the indentation is made of; otherwise the indentation, which
    // grows with the depth, need not be built at all.
    bool may_start_in_indentation = pattern.front() == ' ' || pattern.front() == '|';
    std::string line;
    bool found = false;
    for_each_line(this, 0, col_list(),
                  [&](const SX_PARSE_NODE* node, int at, const std::vector<int>& markers) {
                      line.clear();
                      if (may_start_in_indentation) indent(line, at, markers);
                      append_body(line, node, at);
                      found = line.find(pattern) != std::string::npos;
                      return found;
                  });
    return found;
}
