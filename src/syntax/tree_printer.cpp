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
    std::vector<int>& markers = col_list();

    // One frame per node whose children are being printed, in place of the
    // recursion: the next slot to print and the node's level.
    struct frame {
        const SX_PARSE_NODE* node;
        int level;
        int next;  // index of the next slot
    };
    std::vector<frame> stack;

    auto print_line = [&](const SX_PARSE_NODE* node, int at) {
        indent(*buffer, at, markers);
        if (at != 0) *buffer += node->children_ != nullptr ? "|-\\ " : "|- ";
        *buffer += node->out();
        *buffer += '\n';
        if (node->children_ != nullptr) {
            if (node->children_->count() > 1) markers.push_back(at + 2);
            stack.push_back({node, at, node->children_->lower()});
        }
    };

    print_line(this, level);
    while (!stack.empty()) {
        frame& top = stack.back();
        const SX_NODE_ARRAY* array = top.node->children_;
        if (top.next > array->upper()) {
            stack.pop_back();
            continue;
        }
        int i = top.next++;
        int child_level = top.level + 2;
        // A node's marker goes once its last but one slot is printed, that is
        // just before its last slot; deeper markers are all gone by then.
        if (array->count() > 1 && i == array->upper()) markers.pop_back();
        if (SX_PARSE_NODE* child = array->item(i)) {
            print_line(child, child_level);  // may push the child's frame; `top` is stale now
        } else {
            indent(*buffer, child_level, markers);
            *buffer += "|- Void\n";
        }
    }
}
