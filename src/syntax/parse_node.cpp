// Syntax-tree nodes and their children arrays.
#include "syntax/parse_node.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <deque>

#include "support/contract.h"

// ---------------------------------------------------------------- SX_NODE_ARRAY

SX_NODE_ARRAY* SX_NODE_ARRAY::make(SX_PARSE_ARENA& arena, int count) {
    require(count >= 0, "SX_NODE_ARRAY.make");
    // At least one word after the head, where a grown array keeps its block.
    std::size_t words = static_cast<std::size_t>(std::max(count, 1));
    auto* array = new (arena.allocate(sizeof(SX_NODE_ARRAY) + 4 * words)) SX_NODE_ARRAY();
    array->head_ = static_cast<std::uint32_t>(count);
    std::fill_n(array->first_word(), words, 0u);
    return array;
}

SX_NODE_ARRAY* SX_NODE_ARRAY::make(SX_PARSE_ARENA& arena, std::initializer_list<SX_PARSE_NODE*> items) {
    return make_at(arena.allocate(bytes_for(items.size())), items);
}

SX_PARSE_NODE* SX_NODE_ARRAY::item(int i) const {
    require(valid_index(i), "SX_NODE_ARRAY.item", "valid_index");
    return sx_at<SX_PARSE_NODE>(slots()[i - 1]);
}

void SX_NODE_ARRAY::put(SX_PARSE_NODE* node, int i) {
    require(valid_index(i), "SX_NODE_ARRAY.put", "valid_index");
    slots()[i - 1] = sx_ref(node);
}

void SX_NODE_ARRAY::extend(SX_PARSE_ARENA& arena, SX_PARSE_NODE* node) {
    auto count = static_cast<std::uint32_t>(this->count());
    check_invariant(count < count_mask, "SX_NODE_ARRAY.extend", "count_fits");
    // A block holds 2^k slots, k >= 2; an array whose block is full has a
    // count that is such a power of two (slots kept in place are always full).
    bool apart = (head_ & slots_apart) != 0;
    // A move is needed when the slots are still in place, since they are exactly count long, or
    // when the block is full. Example: count 3 in place gives capacity 4, a block of 2^2 slots.
    // Count 4 in a block gives capacity 8 and gives back the 2^2 block. Counts 5 to 7 append with
    // no move.
    if (!apart || (count >= 4 && (count & (count - 1)) == 0)) {
        std::uint32_t capacity = std::bit_ceil(std::max(count + 1, 4u));
        int log2 = std::countr_zero(capacity);
        std::uint32_t* block = arena.take_block(log2);
        const std::uint32_t* old = slots();
        // The copy must come before the first word is overwritten below: for slots kept in place,
        // that word is item 1.
        std::memcpy(block, old, 4 * std::size_t{count});
        // A block is only left when it is full, so its size is count slots and its k is
        // countr_zero (count).
        if (apart) arena.give_block(const_cast<std::uint32_t*>(old), std::countr_zero(count));
        *first_word() = sx_ref(block);
        head_ |= slots_apart;
    }
    slots()[count] = sx_ref(node);
    // The new count replaces the old while the slots_apart flag is kept.
    head_ = (head_ & slots_apart) | (count + 1);
}

// ---------------------------------------------------------------- SX_PARSE_NODE

SX_PARSE_NODE* SX_PARSE_NODE::create(SX_PARSE_ARENA& arena, int nt, int line, int column) {
    // The one extra word is in with_word form. Zero there means no array and no value, so children
    // () and nodevalue () both see nothing.
    auto* node = new (arena.allocate(sizeof(SX_PARSE_NODE) + 4)) SX_PARSE_NODE();
    node->line_ = line;
    node->words()[0] = 0;
    // A node type above 1023 or a column above 65535 (say 70000) goes to the annex instead.
    if (nt <= static_cast<int>(type_mask) && column <= max_narrow_column) {
        node->head_ = static_cast<std::uint32_t>(nt) | (static_cast<std::uint32_t>(column) << column_shift);
    } else {
        // Here head_ is still 0, so make_annex stores its reference in the word. It copies type 0
        // and column 0, which are overwritten just below.
        ANNEX* annex = node->make_annex(arena);
        annex->nodetype = nt;
        annex->column = column;
        node->head_ |= is_wide;
    }
    return node;
}

SX_PARSE_NODE::ANNEX* SX_PARSE_NODE::make_annex(SX_PARSE_ARENA& home) {
    // Calling this again hands back the same annex, so callers need not test has_annex first.
    if (head_ & has_annex) return annex();
    auto* added = new (home.allocate(sizeof(ANNEX))) ANNEX{};
    // Children, value, type and column are read through the current form before the word is
    // overwritten with the annex reference.
    added->children = sx_ref(children());
    added->value = sx_ref(nodevalue());
    added->nodetype = static_cast<int>(head_ & type_mask);
    added->column = static_cast<int>(head_ >> column_shift);
    // with_word and array_after_word nodes keep the annex in their word. array_after and
    // text_after nodes have no word to spare, so the arena maps the node's reference to it.
    if (has_word())
        words()[0] = sx_ref(added);
    else
        home.set_side_annex(sx_ref(this), sx_ref(added));
    // The form bits stay as they are, because annex () needs them to know whether a word exists.
    // has_children is cleared because the word now holds the annex.
    head_ = (head_ & ~has_children) | has_annex;
    return added;
}

SX_PARSE_NODE* SX_PARSE_NODE::make(SX_PARSE_ARENA& arena, int nt, SX_NODE_ARRAY* children, int line) {
    require(nt >= 0, "SX_PARSE_NODE.make");
    require(line > 0, "SX_PARSE_NODE.make");
    SX_PARSE_NODE* node = create(arena, nt, line, 0);
    // The node holds the very array given, not a copy, so growth through either holder shows in
    // both.
    if (children != nullptr) node->set_children(arena, children);
    return node;
}

SX_PARSE_NODE* SX_PARSE_NODE::leaf(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                                   int column) {
    require(nt >= 0 && line > 0 && column >= 0, "SX_PARSE_NODE.leaf");
    SX_PARSE_NODE* node = create(arena, nt, line, column);
    if (value) node->set_nodevalue(SX_TREE_TEXT::make(arena, *value));
    return node;
}

SX_PARSE_NODE* SX_PARSE_NODE::keyword(SX_PARSE_ARENA& arena, int nt, std::optional<std::string_view> value, int line,
                                      int column) {
    require(nt >= 0, "SX_PARSE_NODE.keyword");
    require(line > 0, "SX_PARSE_NODE.keyword");
    require(column >= 0, "SX_PARSE_NODE.keyword");
    SX_PARSE_NODE* node = leaf(arena, nt, value, line, column);
    node->head_ |= keyword_mark;
    return node;
}

void SX_PARSE_NODE::set_children(SX_PARSE_ARENA& home, SX_NODE_ARRAY* array) {
    check_invariant(children() == nullptr, "SX_PARSE_NODE.set_children", "no_array_yet");
    // Fast path: a plain with_word node with an empty word takes the array into its word. A leaf
    // already holding a value, or any other form, goes through the annex.
    if (!(head_ & has_annex) && (head_ & form_mask) == with_word && words()[0] == 0) {
        words()[0] = sx_ref(array);
        head_ |= has_children;
        return;
    }
    make_annex(home)->children = sx_ref(array);
}

SX_PARSE_NODE* SX_PARSE_NODE::get_child(int index) const {
    SX_NODE_ARRAY* array = children();
    require(array != nullptr, "SX_PARSE_NODE.get_child");
    require(array->valid_index(index), "SX_PARSE_NODE.get_child");
    return array->item(index);
}

int SX_PARSE_NODE::num_children() const {
    SX_NODE_ARRAY* array = children();
    return array == nullptr ? 0 : array->count();
}

void SX_PARSE_NODE::append_out(std::string& text) const {
    text += getntstring(nodetype());
    char digits[16];
    text += ':';
    text.append(digits, std::to_chars(digits, digits + sizeof digits, line_).ptr);
    if (int c = column(); c > 0) {
        text += ':';
        text.append(digits, std::to_chars(digits, digits + sizeof digits, c).ptr);
    }
    if (const SX_TREE_TEXT* value = nodevalue()) {
        text += " = ";
        text += value->view();
    }
}

std::string SX_PARSE_NODE::out() const {
    std::string text;
    append_out(text);
    return text;
}

void SX_PARSE_NODE::addchild(SX_PARSE_NODE* node) {
    SX_NODE_ARRAY* array = children();
    // When an array exists, the arena that owns it is used, so a grown block comes from that
    // array's own arena.
    addchild(SX_PARSE_ARENA::owner_of(array != nullptr ? static_cast<const void*>(array) : this), node);
}

void SX_PARSE_NODE::addchild(SX_PARSE_ARENA& home, SX_PARSE_NODE* node) {
    if (SX_NODE_ARRAY* array = children()) {
        // Extending in place keeps the array's identity, so every node sharing it gets the new
        // child.
        array->extend(home, node);
        return;
    }
    set_children(home, SX_NODE_ARRAY::make(home, {node}));
}

void SX_PARSE_NODE::addchildren(SX_PARSE_NODE* other) {
    if (other == nullptr || other->children() == nullptr) return;
    SX_NODE_ARRAY* mine = children();
    if (mine == nullptr) {
        // With no array of its own, this node shares other's array instead of copying it.
        set_children(arena(), other->children());
        ensure(children() == other->children(), "SX_PARSE_NODE.addchildren");
        return;
    }
    // Reads other's count first: appending never changes other's array,
    // which is a different object.
    SX_NODE_ARRAY* source = other->children();
    SX_PARSE_ARENA& home = SX_PARSE_ARENA::owner_of(mine);
    // Void slots of other are appended as void slots too.
    for (int i = source->lower(), upper = source->upper(); i <= upper; ++i) mine->extend(home, source->item(i));
}

void SX_PARSE_NODE::set_nodevalue(SX_TREE_TEXT* value) {
    std::uint32_t h = head_;
    if (h & has_annex) {
        annex()->value = sx_ref(value);
        return;
    }
    // The value is stored directly when the form has a word that is not the array:
    // array_after_word always has one, and with_word has one while it holds no children.
    switch (h & form_mask) {
    case array_after_word:
        words()[0] = sx_ref(value);
        return;
    case with_word:
        if (!(h & has_children)) {
            words()[0] = sx_ref(value);
            return;
        }
        break;
    default: break;
    }
    // The other forms have no place for a new value. Setting the value already held, such as a
    // text_after node's own text, changes nothing and avoids an annex.
    if (value == nodevalue()) return;
    make_annex(arena())->value = sx_ref(value);
}

void SX_PARSE_NODE::set_comment(SX_TREE_TEXT* text) {
    if (text == nullptr) return;
    // No form keeps a comment outside the annex, so every comment makes one. A null text is
    // ignored before that, so it never creates an annex.
    make_annex(arena())->comment = sx_ref(text);
}

void SX_PARSE_NODE::walk_parse_tree(const std::function<bool(SX_PARSE_NODE*)>& action) {
    require(static_cast<bool>(action), "SX_PARSE_NODE.walk_parse_tree");
    // A queue replaces recursion, so depth costs heap, not stack. A node held by several arrays is
    // visited once per holder.
    std::deque<SX_PARSE_NODE*> queue{this};
    while (!queue.empty()) {
        SX_PARSE_NODE* node = queue.front();
        queue.pop_front();
        (void)action(node);
        if (SX_NODE_ARRAY* array = node->children()) {
            for (int i = array->lower(), upper = array->upper(); i <= upper; ++i)
                if (SX_PARSE_NODE* child = array->item(i)) queue.push_back(child);
        }
    }
}
