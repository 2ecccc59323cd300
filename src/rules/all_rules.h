// Every rule class, for the rule table.
#pragma once

#include "rules/access_rules.h"
#include "rules/argument_rules.h"
#include "rules/call_count_rule.h"
#include "rules/creation_rules.h"
#include "rules/interface_rules.h"
#include "rules/once_rules.h"
#include "rules/result_type_rules.h"
#include "rules/same_feature_rules.h"
