// Assertion writer: expression subtrees to text over an explicit stack of jobs.
#include "model/assertion_writer.h"

#include <string_view>
#include <vector>

#include "model/assertion_info.h"
#include "model/feature_name_info.h"
#include "model/identifier_info.h"
#include "support/contract.h"

namespace {

using NT = SX_NODE_TYPE;
using TK = SX_EIFFEL_TOKENS;

// Each kind except text and feature_name is expanded by the renderer method of the same name into
// a sequence of further jobs.
enum class job_kind : unsigned char {
    text,  // append the text as it is
    expression,
    call,
    call_chain,
    actuals,
    expression_list,
    identifier_list,
    type,
    class_type,
    type_list,
    feature_name,  // the out of a feature-name description of the node
};

// One unit of pending work: a literal to append, or a subtree to expand in the given way.
struct job {
    job_kind kind;
    const SX_PARSE_NODE* node;
    // This is a view, not a copy. It points at a string literal or into a tree node's text, so the
    // tree must stay unchanged until the run ends.
    std::string_view text;
};

// When the condition is false, it reports a failed check contract under the routine's name, with
// no tag.
void check(bool holds, const char* routine) {
    if (!holds) sx_contract_failed(SX_CONTRACT_KIND::check, routine, nullptr);
}

// Renders one subtree. A node's text is a sequence of parts, literal texts
// and subtrees; expanding a node pushes its parts (last part first) on the
// stack, so the text is produced from left to right without recursion.
class renderer {
public:
    // A single seed job is pushed, then jobs are popped from the back until none remain. Texts are
    // appended, and subtrees expand into parts. For a + b, the parts are expression a, " ", "+", "
    // ", expression b. They are pushed last-first, so a is popped and fully written before the
    // space that follows it.
    std::string run(job_kind kind, const SX_PARSE_NODE* node) {
        stack_.push_back({kind, node, {}});
        while (!stack_.empty()) {
            job next = stack_.back();
            stack_.pop_back();
            switch (next.kind) {
            case job_kind::text: text_ += next.text; break;
            case job_kind::feature_name:
                // A feature-name description is built on the spot and writes its own printed form
                // straight into the output.
                SX_FEATURE_NAME_INFO(const_cast<SX_PARSE_NODE*>(next.node)).append_out(text_);
                break;
            default: expand(next); break;
            }
        }
        // render builds a fresh renderer for each run, so the text is moved out without a copy and
        // the emptied member is never read again.
        return std::move(text_);
    }

private:
    void expand(const job& item) {
        // parts_ is shared by every expansion. The previous node's parts were already copied onto
        // the stack, so clearing them loses nothing.
        parts_.clear();
        switch (item.kind) {
        case job_kind::expression: expression(item.node); break;
        case job_kind::call: call(item.node); break;
        case job_kind::call_chain: call_chain(item.node); break;
        case job_kind::actuals: actuals(item.node); break;
        case job_kind::expression_list: expression_list(item.node); break;
        case job_kind::identifier_list: identifier_list(item.node); break;
        case job_kind::type: type(item.node); break;
        case job_kind::class_type: class_type(item.node); break;
        case job_kind::type_list: type_list(item.node); break;
        default: break;
        }
        // Pushing in reverse leaves the first part on top of the stack, which keeps the output in
        // left-to-right order.
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) stack_.push_back(*part);
    }

    void lit(std::string_view text) { parts_.push_back({job_kind::text, nullptr, text}); }
    void sub(job_kind kind, const SX_PARSE_NODE* node) { parts_.push_back({kind, node, {}}); }
    // A node's own text; a void text cannot be printed.
    void value(const SX_PARSE_NODE* node, const char* routine) {
        // The node and its text must both be present. Otherwise a check contract fails instead of
        // writing nothing.
        check(node != nullptr && node->nodevalue() != nullptr, routine);
        lit(node->nodevalue()->view());
    }
    // Any parts already gathered for the current node are dropped, so that node renders as the
    // error text alone. Text from its parents and earlier siblings is not affected.
    void bad() {
        parts_.clear();
        lit(SX_ASSERTION_WRITER::bad_expression);
    }
    // Parenthesised arguments, when there are any.
    void wrapped_actuals(const SX_PARSE_NODE* list) {
        // A void list means no argument list at all, so f is written as "f" rather than with empty
        // parentheses.
        if (list == nullptr) return;
        lit("( ");
        sub(job_kind::actuals, list);
        lit(" )");
    }

    // The number of children selects the shape. One child is an operand or a marked unary form,
    // two are a free prefix, an index access or an infix operator, and three are an operator leaf
    // between two operands.
    void expression(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_expression";
        require(node != nullptr && node->nodetype() == NT::NT_EXPRESSION && node->num_children() > 0, routine,
                "is_expression_node");
        int count = node->num_children();
        // These two degenerate shapes are caught before the requires below, which would otherwise
        // reject them as missing children.
        if (count == 1 && node->get_child(1) == nullptr) {  // an empty tuple
            bad();
            return;
        }
        if (count == 2 && node->get_child(2) == nullptr && node->nodevalue() != nullptr &&
            *node->nodevalue() == "[]") {  // an empty index list, x []
            bad();
            return;
        }
        require(count != 2 || (node->get_child(1) && node->get_child(2) && node->nodevalue()), routine, "two_children");
        require(count != 3 || (node->get_child(1) && node->get_child(2) && node->get_child(3) && node->nodevalue()),
                routine, "three_children");
        const SX_TREE_TEXT* marker_text = node->nodevalue();
        std::string_view marker = marker_text != nullptr ? marker_text->view() : std::string_view();
        // A single child with no marker is a plain operand. A call, result, current or string gets
        // its own form; any other leaf writes its own text.
        if (count == 1 && marker_text == nullptr) {
            const SX_PARSE_NODE* c = node->get_child(1);
            switch (c->nodetype()) {
            case NT::NT_CALL: sub(job_kind::call, c); return;
            case TK::E_RESULT: lit("result"); return;
            case TK::E_CURRENT: lit("current"); return;
            case TK::E_STRING:
                lit("\"");
                value(c, routine);
                lit("\"");
                return;
            default: break;
            }
            // A leaf whose first child is a type node is written with that type in braces and a
            // space before its text.
            if (c->num_children() > 0 && c->get_child(1) != nullptr && c->get_child(1)->nodetype() == NT::NT_TYPE) {
                lit("{");
                sub(job_kind::type, c->get_child(1));
                lit("} ");
            }
            value(c, routine);
        } else if (count == 1) {
            // A single child under a marker is written according to the marker; see unary.
            unary(node->get_child(1), marker, routine);
        } else if (count == 2) {
            const SX_PARSE_NODE* l = node->get_child(1);
            const SX_PARSE_NODE* r = node->get_child(2);
            // The operator is the first child's own text, written directly before its operand with
            // no space between them.
            if (marker == "freeop_unary") {
                value(l, routine);
                sub(job_kind::expression, r);
            } else if (marker == "[]") {
                switch (l->nodetype()) {
                case NT::NT_CALL: sub(job_kind::call, l); break;
                case TK::E_STRING:
                    lit("once \"");
                    value(l, routine);
                    lit("\"");
                    break;
                case NT::NT_EXPRESSION:
                    lit("(| ");
                    sub(job_kind::expression, l);
                    lit(" |)");
                    break;
                case TK::E_CURRENT: lit("current"); break;
                case TK::E_RESULT: lit("result"); break;
                default: lit(SX_ASSERTION_WRITER::bad_expression); break;
                }
                lit("[ ");
                sub(job_kind::expression_list, r);
                lit(" ]");
            } else {
                // Any other marker is an infix operator written with single spaces around it; the
                // marker "+" gives "a + b".
                sub(job_kind::expression, l);
                lit(" ");
                lit(marker);
                lit(" ");
                sub(job_kind::expression, r);
            }
        } else if (count == 3) {
            // The middle child is the operator leaf, and its own text is written between the two
            // operands.
            sub(job_kind::expression, node->get_child(1));
            lit(" ");
            value(node->get_child(2), routine);
            lit(" ");
            sub(job_kind::expression, node->get_child(3));
        } else {
            // Only one to three children are understood. Any other count renders as the error
            // text.
            lit(SX_ASSERTION_WRITER::bad_expression);
        }
    }

    // One child under a marker.
    void unary(const SX_PARSE_NODE* c, std::string_view marker, const char* routine) {
        // The markers are told apart by exact text. An unknown marker writes the error text
        // instead of the child.
        if (marker == "()") {
            lit("(");
            sub(job_kind::expression, c);
            lit(")");
        } else if (marker == "<<>>") {
            lit("<<");
            sub(job_kind::expression_list, c);
            lit(">>");
        } else if (marker == "strip") {
            lit("strip(");
            sub(job_kind::identifier_list, c);
            lit(")");
        } else if (marker == "tuple") {
            lit("[");
            sub(job_kind::expression_list, c);
            lit("]");
        } else if (marker == "old" || marker == "not") {
            lit(marker == "old" ? "old " : "not ");
            sub(job_kind::expression, c);
        } else if (marker == "++" || marker == "--") {
            // The doubled marker is written as a single sign directly before the operand, so "++"
            // with x gives "+x".
            lit(marker == "++" ? "+" : "-");
            sub(job_kind::expression, c);
        } else if (marker == "once_str") {
            lit("once \"");
            value(c, routine);
            lit("\"");
        } else if (marker == "create") {
            // The creation node holds a type, an optional routine name and an optional argument
            // list. This gives, for example, "create {T} make( x )", or "create {T} " when both
            // optional parts are void.
            if (c->num_children() < 3) {  // no creation call
                bad();
                return;
            }
            lit("create {");
            sub(job_kind::type, c->get_child(1));
            lit("} ");
            if (c->get_child(2) != nullptr) value(c->get_child(2), routine);
            wrapped_actuals(c->get_child(3));
        } else if (marker == "agent") {
            agent(c, routine);
        } else if (marker == "$$") {
            // Address forms: result, current and parenthesised expressions have fixed spellings,
            // and anything else must be a describable feature name.
            switch (c->nodetype()) {
            case TK::E_RESULT: lit("$result"); break;
            case TK::E_CURRENT: lit("$current"); break;
            case NT::NT_EXPRESSION:
                lit("$(");
                sub(job_kind::expression, c);
                lit(")");
                break;
            default:
                // A node that cannot be described as a feature name makes the whole address render
                // as the error text.
                if (!SX_FEATURE_NAME_INFO::is_describable(c)) {
                    bad();
                    return;
                }
                lit("$");
                sub(job_kind::feature_name, c);
                break;
            }
        } else {
            lit(SX_ASSERTION_WRITER::bad_expression);
        }
    }

    // The children are target, feature name and arguments, and each may be void. For example, a
    // type target with name f and one argument gives "agent {T}.f( a )".
    void agent(const SX_PARSE_NODE* c, const char* routine) {
        const SX_PARSE_NODE* target = c->get_child(1);
        const SX_PARSE_NODE* name = c->get_child(2);
        const SX_PARSE_NODE* arguments = c->get_child(3);
        if (name != nullptr && !SX_FEATURE_NAME_INFO::is_describable(name)) {
            bad();
            return;
        }
        lit("agent ");
        if (target != nullptr) {
            switch (target->nodetype()) {
            case NT::NT_EXPRESSION:
                lit("(");
                sub(job_kind::expression, target);
                lit(").");
                break;
            case NT::NT_TYPE:
                lit("{");
                sub(job_kind::type, target);
                lit("}.");
                break;
            // An open target is written as "?.".
            case TK::E_AGENT_QUES: lit("?."); break;
            default:
                value(target, routine);
                lit(".");
                break;
            }
        }
        if (name != nullptr) sub(job_kind::feature_name, name);
        wrapped_actuals(arguments);
    }

    // The child count picks the form. One child is a bare chain, two are a target and its chain,
    // three are precursor, arguments and chain, and four are a type-qualified precursor.
    void call(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_call";
        require(node != nullptr, routine);
        require(node->nodetype() == NT::NT_CALL, routine);
        require(node->num_children() >= 1 && node->num_children() <= 4, routine);
        const SX_PARSE_NODE* first = node->get_child(1);
        switch (node->num_children()) {
        case 1: sub(job_kind::call_chain, first); break;
        case 2:
            check(first != nullptr, routine);
            if (first->nodetype() == TK::E_RESULT) {
                lit("Result.");
            } else if (first->nodetype() == TK::E_CURRENT) {
                lit("Current.");
            } else if (first->nodetype() == NT::NT_TYPE) {
                // A type target may carry a marker, and that marker must be "feature". It is then
                // written before the braced type.
                if (node->nodevalue() != nullptr) {
                    check(*node->nodevalue() == "feature", routine);
                    lit("feature ");
                }
                lit("{");
                sub(job_kind::type, first);
                lit("} ");
            } else {
                // Any other target is an expression, enclosed in "(| |)" and joined to the chain
                // by a dot.
                lit("(| ");
                sub(job_kind::expression, first);
                lit(" |).");
            }
            sub(job_kind::call_chain, node->get_child(2));
            break;
        case 3:
            check(first != nullptr && first->nodetype() == TK::E_PRECURSOR, routine);
            lit("precursor ");
            precursor_tail(node->get_child(2), node->get_child(3));
            break;
        // With four children, the type is the first child when it is written before "precursor",
        // and the second child when it is written after the precursor token.
        default:
            check(first != nullptr, routine);
            if (first->nodetype() == NT::NT_TYPE) {
                lit("{");
                sub(job_kind::type, first);
                lit("} precursor ");
            } else {
                check(first->nodetype() == TK::E_PRECURSOR, routine);
                lit("precursor {");
                sub(job_kind::type, node->get_child(2));
                lit("} ");
            }
            precursor_tail(node->get_child(3), node->get_child(4));
            break;
        }
    }

    // Both parts are optional: void arguments write nothing, and a void chain adds no dot.
    void precursor_tail(const SX_PARSE_NODE* arguments, const SX_PARSE_NODE* chain) {
        wrapped_actuals(arguments);
        if (chain != nullptr) {
            lit(".");
            sub(job_kind::call_chain, chain);
        }
    }

    // Children come in pairs from index 1: a name, then its argument list or void. Each later pair
    // is joined by a dot, so a, void, b and a list holding x give "a.b( x )".
    void call_chain(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_call_chain";
        require(node != nullptr && node->nodetype() == NT::NT_CALL_CHAIN && node->num_children() > 0, routine);
        value(node->get_child(1), routine);
        wrapped_actuals(node->get_child(2));
        for (int i = 3, upper = node->num_children(); i <= upper; i += 2) {
            lit(".");
            value(node->get_child(i), routine);
            wrapped_actuals(node->get_child(i + 1));
        }
    }

    // Items are separated by ", ". A type item is braced and an open item is written as "?".
    void actuals(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_actuals_list";
        require(node != nullptr, routine);
        require(node->nodetype() == NT::NT_EXPRESSION_LIST || node->nodetype() == NT::NT_AGENT_ACTUAL_LIST, routine);
        require(node->num_children() >= 1, routine);
        for (int i = 1, upper = node->num_children(); i <= upper; ++i) {
            if (i > 1) lit(", ");
            const SX_PARSE_NODE* item = node->get_child(i);
            check(item != nullptr, routine);
            switch (item->nodetype()) {
            case NT::NT_EXPRESSION: sub(job_kind::expression, item); break;
            case NT::NT_TYPE:
                lit("{");
                sub(job_kind::type, item);
                lit("}");
                break;
            case TK::E_AGENT_QUES: lit("?"); break;
            default: break;  // the grammar builds no other kind of item
            }
        }
    }

    void expression_list(const SX_PARSE_NODE* node) {
        // A void list writes nothing, so "<<>>" with no list renders as "<<>>".
        if (node == nullptr) return;
        require(node->nodetype() == NT::NT_EXPRESSION_LIST && node->num_children() > 0,
                "SX_ASSERTION_WRITER.generate_expression_list");
        for (int i = 1, upper = node->num_children(); i <= upper; ++i) {
            if (i > 1) lit(", ");
            sub(job_kind::expression, node->get_child(i));
        }
    }

    // Each child must be a leaf with text. The names are joined by ", ".
    void identifier_list(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_identifier_list";
        require(node != nullptr && node->nodetype() == NT::NT_IDENTIFIER_LIST && node->num_children() > 0, routine);
        for (int i = 1, upper = node->num_children(); i <= upper; ++i) {
            if (i > 1) lit(", ");
            value(node->get_child(i), routine);
        }
    }

    // The optional first child's text is written before the base. The base is either a class type,
    // which is expanded, or a leaf written as its own text.
    void type(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_type";
        require(node != nullptr, routine);
        require(node->nodetype() == NT::NT_TYPE, routine);
        if (node->get_child(1) != nullptr) value(node->get_child(1), routine);
        const SX_PARSE_NODE* base = node->get_child(2);
        check(base != nullptr, routine);
        if (base->nodetype() == NT::NT_CLASS_TYPE)
            sub(job_kind::class_type, base);
        else
            value(base, routine);
    }

    // The class name comes first, then any actual generics inside "[ ]". For example, LIST with
    // INTEGER gives "LIST[ INTEGER ]".
    void class_type(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_class_type";
        require(node != nullptr, routine);
        require(node->nodetype() == NT::NT_CLASS_TYPE, routine);
        value(node->get_child(1), routine);
        if (node->get_child(2) != nullptr) {
            lit("[ ");
            sub(job_kind::type_list, node->get_child(2));
            lit(" ]");
        }
    }

    // The types are joined by ", ", and each type is expanded in turn.
    void type_list(const SX_PARSE_NODE* node) {
        const char* routine = "SX_ASSERTION_WRITER.generate_type_list";
        require(node != nullptr, routine);
        require(node->nodetype() == NT::NT_TYPE_LIST, routine);
        for (int i = 1, upper = node->num_children(); i <= upper; ++i) {
            if (i > 1) lit(", ");
            sub(job_kind::type, node->get_child(i));
        }
    }

    std::vector<job> stack_;  // jobs still to do, the next one last
    std::vector<job> parts_;  // parts of the node being expanded, in order
    // The output produced so far, which only ever grows during a run.
    std::string text_;
};

// Each call gets its own renderer, so no stack, parts or text carry over between calls.
std::string render(job_kind kind, const SX_PARSE_NODE* node) {
    return renderer().run(kind, node);
}

}  // namespace

std::string SX_ASSERTION_WRITER::generate_assertion(const SX_ASSERTION_INFO* assertion) const {
    require(assertion != nullptr, "SX_ASSERTION_WRITER.generate_assertion");
    std::string text;
    // The label's text is copied into the result, and the expression is rendered by its own
    // separate run.
    if (assertion->label()) {
        text = assertion->label()->view();
        text += " : ";
    }
    text += generate_expression(assertion->assert_expr());
    return text;
}

// The list must hold at least one assertion. Each assertion goes on its own line, with no newline
// after the last.
std::string SX_ASSERTION_WRITER::generate_assertion_list(const SX_ARRAY<SX_ASSERTION_INFO>* list) const {
    require(list != nullptr, "SX_ASSERTION_WRITER.generate_assertion_list");
    require(!list->empty(), "SX_ASSERTION_WRITER.generate_assertion_list");
    std::string text = generate_assertion((*list)[0]);
    for (std::size_t i = 1; i < list->size(); ++i) {
        text += '\n';
        text += generate_assertion((*list)[i]);
    }
    return text;
}

// Each public entry starts a run at the matching job kind, so any kind of subtree can be rendered
// on its own.
std::string SX_ASSERTION_WRITER::generate_expression(const SX_PARSE_NODE* node) const {
    return render(job_kind::expression, node);
}

std::string SX_ASSERTION_WRITER::generate_call(const SX_PARSE_NODE* node) const {
    return render(job_kind::call, node);
}

std::string SX_ASSERTION_WRITER::generate_call_chain(const SX_PARSE_NODE* node) const {
    return render(job_kind::call_chain, node);
}

std::string SX_ASSERTION_WRITER::generate_actuals_list(const SX_PARSE_NODE* node) const {
    return render(job_kind::actuals, node);
}

std::string SX_ASSERTION_WRITER::generate_expression_list(const SX_PARSE_NODE* node) const {
    return render(job_kind::expression_list, node);
}

std::string SX_ASSERTION_WRITER::generate_identifier_list(const SX_PARSE_NODE* node) const {
    return render(job_kind::identifier_list, node);
}

std::string SX_ASSERTION_WRITER::generate_type(const SX_PARSE_NODE* node) const {
    return render(job_kind::type, node);
}

std::string SX_ASSERTION_WRITER::generate_class_type(const SX_PARSE_NODE* node) const {
    return render(job_kind::class_type, node);
}

std::string SX_ASSERTION_WRITER::generate_type_list(const SX_PARSE_NODE* node) const {
    return render(job_kind::type_list, node);
}
