// Dispatch of the grammar actions and the epilogue shared by all productions.
#include "parser/actions/action_frame.h"

#include <array>
#include <string>

#include "parser/parse_tables.h"
#include "support/contract.h"

namespace {

constexpr int production_count = 399;
constexpr int value_stack_step = 10;

// The value-kind string of production r's right-hand side: '1' for a symbol
// without a node, '2' for a node-valued one.
const char* rhs_kinds(int r) {
    return sx_tables::yyrhs_kinds[r];
}

std::array<SX_PRODUCTION_SHAPE, production_count + 1> make_shapes() {
    std::array<SX_PRODUCTION_SHAPE, production_count + 1> t{};
    for (int r = 1; r <= production_count; ++r) {
        SX_PRODUCTION_SHAPE& shape = t[r];
        shape.length = sx_tables::yyr2[r];
        check_invariant(shape.length <= SX_PRODUCTION_SHAPE::max_length, "SX_ACTION_FRAME.make_shapes");
        const char* kinds = rhs_kinds(r);
        int later = 0;
        for (int k = shape.length; k >= 1; --k) {
            if (kinds[k - 1] == '2') {
                shape.later[k - 1] = static_cast<signed char>(later++);
            } else {
                shape.later[k - 1] = -1;
            }
        }
        shape.nodes = later;
    }
    return t;
}

using action_table = std::array<SX_ACTION, production_count + 1>;

const action_table& actions() {
    static const action_table table = [] {
        action_table t{};
        sx_install_class_actions(t.data());
        sx_install_feature_actions(t.data());
        sx_install_instruction_actions(t.data());
        for (int r = 1; r <= production_count; ++r)
            check_invariant(t[r] != nullptr, "SX_EIFFEL_PARSER.yy_do_action", "every_production_has_an_action");
        return t;
    }();
    return table;
}

}  // namespace

// The tables it reads are constants, so this is ready before main runs.
const std::array<SX_PRODUCTION_SHAPE, production_count + 1> sx_production_shapes = make_shapes();

void SX_EIFFEL_PARSER::yy_do_action(int r) {
    if (r < 1 || r > production_count) {
        // Unreachable with correct tables; the file must not count as parsed.
        report_error("no grammar action for production " + std::to_string(r));
        abort();
        return;
    }
    SX_ACTION_FRAME frame{*this, r};
    SX_PARSE_NODE* result = actions()[r](frame);
    if (yy_parsing_status != yyContinue) return;

    const SX_PRODUCTION_SHAPE& shape = sx_production_shapes[r];
    int length = shape.length;
    int nodes = shape.nodes;
    int others = length - nodes;

    yyssp -= length;
    yyvsp1 -= others;
    if (r == 24 || r == 25) {  // Semicolons: its value, always void, is of kind 1
        ++yyvsp1;
        yyvs1[yyvsp1] = nullptr;
        return;
    }
    yyvsp2 = yyvsp2 - nodes + 1;
    if (nodes == 0 && yyvsp2 >= yyvsc2) {
        yyvsc2 += value_stack_step;
        yyvs2.resize(yyvsc2);
    }
    yyvs2[yyvsp2] = result;
}
