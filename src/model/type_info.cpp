// Type descriptions: building from NT_TYPE nodes, printed form, equality.
#include "model/type_info.h"

#include <utility>
#include <vector>

#include "model/identifier_info.h"
#include "model/type_system.h"
#include "support/contract.h"

namespace {

// The part of a type's text before its generics: keyword, then the name.
void append_head(const SX_TYPE_INFO& type, std::string& text) {
    // Only a positive keyword code is printed, as its token name followed by a space.
    if (type.keyword() > 0) {
        text += SX_EIFFEL_TOKENS::token_name(type.keyword());
        text += ' ';
    }
    // Class name, Current and constant are tried in that order and only the first present one is
    // printed; a type with none of them prints nothing here.
    if (type.class_name())
        text += type.class_name()->view();
    else if (type.is_current())
        text += "Current";
    else if (type.int_constant() != nullptr)
        text += type.int_constant()->out();
}

}  // namespace

SX_TYPE_INFO* SX_TYPE_INFO::make(SX_PARSE_NODE* node) {
    require(node != nullptr, "SX_TYPE_INFO.make");
    SX_PARSE_ARENA& arena = node->arena();
    // Built without recursion: each type whose node has generics is queued with its NT_TYPE_LIST,
    // so deep nesting does not grow the call stack.
    SX_TYPE_INFO* root = make_in<SX_TYPE_INFO>(arena, private_tag{});
    struct pending {
        SX_TYPE_INFO* type;
        SX_PARSE_NODE* list;  // its actual generics, an NT_TYPE_LIST
    };
    std::vector<pending> work;
    if (SX_PARSE_NODE* list = root->make_shallow(node)) work.push_back({root, list});
    while (!work.empty()) {
        // Work is taken last in, first out, yet each generics array keeps source order because it
        // is filled completely before any member's own list is processed.
        pending item = work.back();
        work.pop_back();
        SX_PARSE_NODE* list = item.list;
        require(list->nodetype() == NT_TYPE_LIST, "SX_BASE_INFO.type_list");
        require(list->num_children() >= 1, "SX_BASE_INFO.type_list");
        auto* generics = new_array<SX_TYPE_INFO>(arena, static_cast<std::size_t>(list->num_children()));
        for (int i = 1, n = list->num_children(); i <= n; ++i) {
            SX_TYPE_INFO* generic = make_in<SX_TYPE_INFO>(arena, private_tag{});
            // A generic with its own list is queued; one without a list was already checked inside
            // make_shallow.
            if (SX_PARSE_NODE* inner = generic->make_shallow(list->get_child(i))) work.push_back({generic, inner});
            generics->push_back(generic);
        }
        item.type->generics_ = generics;
        ensure(item.type->generics_ != nullptr, "SX_TYPE_INFO.make", "class_type");
        // A type with generics is checked only here, once its generics array is set.
        item.type->check_invariants("SX_TYPE_INFO.make");
    }
    return root;
}

SX_TYPE_INFO* SX_TYPE_INFO::make_str(SX_PARSE_ARENA& arena, std::string_view s) {
    SX_TYPE_INFO* type = make_in<SX_TYPE_INFO>(arena, private_tag{});
    type->class_name_.emplace(arena, s);
    type->check_invariants("SX_TYPE_INFO.make_str");
    return type;
}

std::shared_ptr<SX_TYPE_INFO> SX_TYPE_INFO::make_str(std::string_view s) {
    // The arena is sized from the text length plus a fixed margin.
    auto arena = std::make_shared<SX_PARSE_ARENA>(256 + s.size());
    SX_TYPE_INFO* type = make_str(*arena, s);
    // This aliasing shared_ptr points at the type but owns the arena, so the type lives until the
    // last copy is dropped.
    return std::shared_ptr<SX_TYPE_INFO>(std::move(arena), type);
}

SX_PARSE_NODE* SX_TYPE_INFO::make_shallow(SX_PARSE_NODE* node) {
    const char* routine = "SX_TYPE_INFO.make";
    require(node != nullptr, routine);
    require(node->nodetype() == NT_TYPE, routine);
    require(node->num_children() == 2, routine);
    require(node->get_child(2) != nullptr, routine);
    set_tree_node(node);
    // When a first child is present, its node type becomes the keyword.
    if (SX_PARSE_NODE* mark = node->get_child(1)) keyword_ = mark->nodetype();
    SX_PARSE_NODE* base = node->get_child(2);
    SX_PARSE_NODE* list = nullptr;
    // E_CURRENT sets is_current_, a class type gives a name and possibly a generic list, an
    // identifier gives a name, and any other node is kept as an integer constant.
    switch (base->nodetype()) {
    case E_CURRENT: is_current_ = true; break;
    case NT_CLASS_TYPE:
        class_name_.emplace(base->get_child(1));
        list = base->get_child(2);
        break;
    case NT_IDENTIFIER: class_name_.emplace(base); break;
    default: int_constant_ = sx_ref(base); break;
    }
    ensure(base->nodetype() != E_CURRENT || is_current_, routine, "is_current");
    ensure(base->nodetype() == NT_IDENTIFIER || base->nodetype() == E_CURRENT || base->nodetype() == NT_CLASS_TYPE ||
               int_constant() == base,
           routine, "int_constant");
    if (list == nullptr) check_invariants(routine);
    // Null when the type has no generic list; make then does nothing further for it.
    return list;
}

void SX_TYPE_INFO::check_invariants(const char* routine) const {
    int holding = (is_current_ ? 1 : 0) + (int_constant_ != 0 ? 1 : 0) + (class_name_ ? 1 : 0);
    check_invariant(holding % 2 == 1, routine, "exclusive_values");
    check_invariant(!generics_ || !generics_->empty(), routine, "non_zero_generics_list");
}

bool SX_TYPE_INFO::name_equal(std::string_view s) const {
    return class_name_ && class_name_->name_equal(s);
}

bool SX_TYPE_INFO::has_generic_name(std::string_view s) const {
    // Requires generics, so calling this on a type without generics fails the contract instead of
    // returning false.
    require(generics_ != nullptr, "SX_TYPE_INFO.has_generic_name");
    for (const auto& generic : *generics_)
        if (generic->name_equal(s)) return true;
    return false;
}

bool SX_TYPE_INFO::is_equal(const SX_TYPE_INFO* other) const {
    require(other != nullptr, "SX_TYPE_INFO.is_equal", "other_not_void");
    // Equal means the same object or the same printed text, so two separate descriptions of LIST [
    // STRING ] are equal.
    return other == this || out() == other->out();
}

std::shared_ptr<SX_CLASS_INFO> SX_TYPE_INFO::resolve_type(const SX_TYPE_SYSTEM* system) const {
    require(system != nullptr, "SX_TYPE_INFO.resolve_type");
    require(class_name_.has_value(), "SX_TYPE_INFO.resolve_type");
    std::shared_ptr<SX_CLASS_INFO> result;
    // An unregistered name gives a null result, not a failed contract.
    bool registered = system->has_class(class_name_->view());
    if (registered) result = system->get_class(class_name_->view());
    ensure(!registered || result == system->get_class(class_name_->view()), "SX_TYPE_INFO.resolve_type");
    ensure(registered || result == nullptr, "SX_TYPE_INFO.resolve_type");
    return result;
}

const std::string& SX_TYPE_INFO::out() const {
    // Built once and kept in the arena; later calls return the same string.
    if (out_ != nullptr) return *out_;
    // Pre-order over the generics with an explicit stack; a generic whose
    // text is known already is copied whole.
    std::string text;
    struct frame {
        const SX_TYPE_INFO* type;
        std::size_t next;  // index of the next generic to print
    };
    std::vector<frame> stack;
    append_head(*this, text);
    if (generics_) {
        // For example, HASH_TABLE with generics INTEGER and LIST [STRING] prints HASH_TABLE [
        // INTEGER, LIST [ STRING ] ]; each bracket pair opens and closes on its own frame.
        text += " [ ";
        stack.push_back({this, 0});
    }
    while (!stack.empty()) {
        frame& top = stack.back();
        const SX_ARRAY<SX_TYPE_INFO>& list = *top.type->generics_;
        // Once every generic of this frame is printed, its bracket is closed and printing resumes
        // in the enclosing type.
        if (top.next == list.size()) {
            text += " ]";
            stack.pop_back();
            continue;
        }
        if (top.next > 0) text += ", ";
        // next is advanced before any push, because push_back may move the frame that top refers
        // to.
        const SX_TYPE_INFO& generic = *list[top.next++];
        if (generic.out_ != nullptr) {
            text += *generic.out_;
        } else {
            append_head(generic, text);
            if (generic.generics_) {
                text += " [ ";
                stack.push_back({&generic, 0});
            }
        }
    }
    out_ = &SX_PARSE_ARENA::owner_of(this).keep(std::move(text));
    return *out_;
}

SX_ARRAY<SX_TYPE_INFO>* SX_BASE_INFO::type_list(SX_PARSE_NODE* node) {
    require(node != nullptr, "SX_BASE_INFO.type_list");
    require(node->nodetype() == NT_TYPE_LIST, "SX_BASE_INFO.type_list");
    require(node->num_children() >= 1, "SX_BASE_INFO.type_list");
    auto* result = new_array<SX_TYPE_INFO>(node->arena(), static_cast<std::size_t>(node->num_children()));
    // Each child is described together with its full nested generics.
    for (int i = 1, n = node->num_children(); i <= n; ++i) result->push_back(SX_TYPE_INFO::make(node->get_child(i)));
    return result;
}

std::string SX_BASE_INFO::get_types_str(const SX_ARRAY<SX_TYPE_INFO>* list) {
    require(list != nullptr, "SX_BASE_INFO.get_types_str");
    require(!list->empty(), "SX_BASE_INFO.get_types_str");
    // Joins printed forms with ", ", e.g. "INTEGER, STRING"; the list must not be empty.
    std::string text = (*list)[0]->out();
    for (std::size_t i = 1; i < list->size(); ++i) {
        text += ", ";
        text += (*list)[i]->out();
    }
    return text;
}
