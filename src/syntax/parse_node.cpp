#include "syntax/parse_node.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "support/contract.h"

// ---------------------------------------------------------------- SX_NODE_ARRAY

namespace {
constexpr int max_inline_slots = 16;  // a larger array keeps its slots apart
}

SX_NODE_ARRAY* SX_NODE_ARRAY::make(SX_PARSE_ARENA& arena, int count) {
    require(count >= 0, "SX_NODE_ARRAY.make");
    bool inline_slots = count <= max_inline_slots;
    std::size_t header = sizeof(SX_NODE_ARRAY);
    std::size_t bytes = header + (inline_slots ? sizeof(SX_PARSE_NODE*) * count : 0);
    auto* array = new (arena.allocate_small(bytes)) SX_NODE_ARRAY();
    array->slots_ = inline_slots ? reinterpret_cast<SX_PARSE_NODE**>(array + 1)
                                 : static_cast<SX_PARSE_NODE**>(arena.allocate(sizeof(SX_PARSE_NODE*) * count));
    array->count_ = count;
    array->capacity_ = count;
    std::fill_n(array->slots_, count, nullptr);
    return array;
}

SX_NODE_ARRAY* SX_NODE_ARRAY::make(SX_PARSE_ARENA& arena, std::initializer_list<SX_PARSE_NODE*> items) {
    SX_NODE_ARRAY* array = make(arena, static_cast<int>(items.size()));
    std::copy(items.begin(), items.end(), array->slots_);
    return array;
}

SX_PARSE_NODE* SX_NODE_ARRAY::item(int i) const {
    require(valid_index(i), "SX_NODE_ARRAY.item", "valid_index");
    return slots_[i - 1];
}

void SX_NODE_ARRAY::put(SX_PARSE_NODE* node, int i) {
    require(valid_index(i), "SX_NODE_ARRAY.put", "valid_index");
    slots_[i - 1] = node;
}

void SX_NODE_ARRAY::extend(SX_PARSE_NODE* node) {
    if (count_ == capacity_) grow();
    slots_[count_++] = node;
}

void SX_NODE_ARRAY::grow() {
    int capacity = capacity_ < 4 ? 4 : capacity_ * 2;
    SX_PARSE_ARENA& arena = SX_PARSE_ARENA::owner_of(this);
    auto* slots = static_cast<SX_PARSE_NODE**>(arena.allocate(sizeof(SX_PARSE_NODE*) * capacity));
    if (count_ > 0) std::memcpy(slots, slots_, sizeof(SX_PARSE_NODE*) * count_);
    slots_ = slots;  // the old slots stay in the arena until the tree goes
    capacity_ = capacity;
}

// ---------------------------------------------------------------- SX_PARSE_NODE

static_assert(sizeof(SX_PARSE_NODE) == 32, "a node is meant to take 32 bytes");

SX_PARSE_NODE* SX_PARSE_NODE::create(SX_PARSE_ARENA& arena, int nt, int line, int column) {
    return new (arena.allocate_small(sizeof(SX_PARSE_NODE))) SX_PARSE_NODE(nt, line, column);
}

SX_PARSE_NODE* SX_PARSE_NODE::make(SX_PARSE_ARENA& arena, int nt, SX_NODE_ARRAY* children, int line) {
    require(nt >= 0, "SX_PARSE_NODE.make");
    require(line > 0, "SX_PARSE_NODE.make");
    SX_PARSE_NODE* node = create(arena, nt, line, 0);
    node->children_ = children;
    return node;
}

SX_PARSE_NODE* SX_PARSE_NODE::leaf(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                                   int column) {
    require(nt >= 0 && line > 0 && column >= 0, "SX_PARSE_NODE.leaf");
    SX_PARSE_NODE* node = create(arena, nt, line, column);
    if (value) node->nodevalue_ = arena.new_string(*value);
    return node;
}

SX_PARSE_NODE* SX_PARSE_NODE::keyword(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                                      int column) {
    require(nt >= 0, "SX_PARSE_NODE.keyword");
    require(line > 0, "SX_PARSE_NODE.keyword");
    require(column >= 0, "SX_PARSE_NODE.keyword");
    SX_PARSE_NODE* node = leaf(arena, nt, value, line, column);
    node->is_keyword_ = true;
    return node;
}

SX_PARSE_NODE* SX_PARSE_NODE::get_child(int index) const {
    require(children_ != nullptr, "SX_PARSE_NODE.get_child");
    require(children_->valid_index(index), "SX_PARSE_NODE.get_child");
    return children_->item(index);
}

int SX_PARSE_NODE::num_children() const {
    return children_ == nullptr ? 0 : children_->count();
}

std::string SX_PARSE_NODE::out() const {
    std::string text = getntstring(nodetype_);
    text += ':';
    text += std::to_string(line_);
    if (column_ > 0) {
        text += ':';
        text += std::to_string(column_);
    }
    if (nodevalue_ != nullptr) {
        text += " = ";
        text += *nodevalue_;
    }
    return text;
}

void SX_PARSE_NODE::addchild(SX_PARSE_NODE* node) {
    if (children_ == nullptr) children_ = SX_NODE_ARRAY::make(arena(), 0);
    children_->extend(node);
}

void SX_PARSE_NODE::addchildren(SX_PARSE_NODE* other) {
    if (other == nullptr || other->children_ == nullptr) return;
    if (children_ == nullptr) {
        children_ = other->children_;
        ensure(children_ == other->children_, "SX_PARSE_NODE.addchildren");
        return;
    }
    // Reads other's count first: appending never changes other's array,
    // which is a different object.
    SX_NODE_ARRAY* source = other->children_;
    for (int i = source->lower(), upper = source->upper(); i <= upper; ++i) addchild(source->item(i));
}

void SX_PARSE_NODE::set_nodevalue(std::string* value) {
    nodevalue_ = value;
}

void SX_PARSE_NODE::set_comment(std::string* text) {
    if (text == nullptr) return;
    arena().set_comment_of(this, text);
    has_comment_ = true;
}

void SX_PARSE_NODE::walk_parse_tree(const std::function<bool(SX_PARSE_NODE*)>& action) {
    require(static_cast<bool>(action), "SX_PARSE_NODE.walk_parse_tree");
    std::deque<SX_PARSE_NODE*> queue{this};
    while (!queue.empty()) {
        SX_PARSE_NODE* node = queue.front();
        queue.pop_front();
        (void)action(node);
        if (SX_NODE_ARRAY* array = node->children_) {
            for (int i = array->lower(), upper = array->upper(); i <= upper; ++i)
                if (SX_PARSE_NODE* child = array->item(i)) queue.push_back(child);
        }
    }
}
