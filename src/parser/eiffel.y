/* Grammar of Eiffel class texts: the source of the parser's LALR(1) tables. */

/* Table source only: tools/make_parse_tables.py reads bison's XML report of this
   file. Productions are numbered 1..399 in the order written (the comment after
   each alternative); the grammar actions are numbered alike. Mid-rule actions are
   the empty *_action nonterminals. Terminal numbers follow the order of
   declaration below: codes 258..360, then the operators, then punctuation. */

/* Every look-ahead listed in the report; the generator picks the defaults. */
%define lr.default-reduction accepting
%expect 18
%start Class_declarations

%token E_CHARACTER 258
%token E_INTEGER 259
%token E_REAL 260
%token E_IDENTIFIER 261
%token E_STRING 262
%token E_BIT 263
%token E_BITTYPE 264
%token E_FREEOP 265
%token E_COMMENT 266
%token E_FEATURE 267
%token E_STRFREEOP 268

%token E_BANGBANG 269
%token E_ARROW 270
%token E_DOTDOT 271
%token E_LARRAY 272
%token E_RARRAY 273
%token E_ASSIGN 274
%token E_REVERSE 275

%token E_ALIAS 276
%token E_ALL 277
%token E_AS 278
%token E_CHECK 279
%token E_CLASS 280
%token E_CREATION 281
%token E_DEBUG 282
%token E_DEFERRED 283
%token E_AGENT 284
%token E_AGENT_QUES 285
%token E_DO 286
%token E_ELSE 287
%token E_ELSEIF 288
%token E_END 289
%token E_ENSURE 290
%token E_EXPANDED 291
%token E_EXPORT 292
%token E_EXTERNAL 293
%token E_FALSE 294
%token E_FROM 295
%token E_FROZEN 296
%token E_IF 297
%token E_INDEXING 298
%token E_INFIX 299
%token E_INHERIT 300
%token E_INSPECT 301
%token E_INVARIANT 302
%token E_IS 303
%token E_LIKE 304
%token E_LOCAL 305
%token E_LOOP 306
%token E_OBSOLETE 307
%token E_ONCE 308
%token E_PREFIX 309
%token E_REDEFINE 310
%token E_RENAME 311
%token E_REQUIRE 312
%token E_ONCE_STR 313
%token E_RESCUE 314
%token E_RETRY 315
%token E_SELECT 316
%token E_SEPARATE 317
%token E_STRIP 318
%token E_THEN 319
%token E_TRUE 320
%token E_UNDEFINE 321
%token E_UNIQUE 322
%token E_UNTIL 323
%token E_VARIANT 324
%token E_WHEN 325
%token E_CURRENT 326
%token E_RESULT 327
%token E_PRECURSOR 328
%token E_CREATE 329

%token E_CHARERR 330
%token E_INTERR 331
%token E_REALERR 332
%token E_STRERR 333
%token E_UNKNOWN 334
%token E_NOMEMORY 335

%token E_STRPLUS 336
%token E_STRMINUS 337
%token E_STRSTAR 338
%token E_STRSLASH 339
%token E_STRDIV 340
%token E_STRMOD 341
%token E_STRPOWER 342
%token E_STRLT 343
%token E_STRLE 344
%token E_STRGT 345
%token E_STRGE 346
%token E_STRAND 347
%token E_STROR 348
%token E_STRXOR 349
%token E_STRANDTHEN 350
%token E_STRORELSE 351
%token E_STRIMPLIES 352
%token E_STRNOT 353
%token E_STRDOTDOT 354

%token E_OPEN_PAREN 355
%token E_CLOSE_PAREN 356
%token E_ONLY 357
%token E_CONVERT 358
%token E_ASSIGN_KEYWORD 359
%token E_STRBRACKETS 360

%token E_IMPLIES 361
%token E_OR 362
%token E_XOR 363
%token E_AND 364
%token '='
%token E_NE 365
%token '<' '>'
%token E_LE 366
%token E_GE 367
%token '+' '-' '*' '/'
%token E_DIV 368
%token E_MOD 369
%token '^'
%token E_NOT 370
%token E_OLD 371

%token ':' ',' ';' '[' ']' '{' '}' '(' ')' '!' '.' '$' '?'

/* Loosest first; prefix operators take the last level through %prec. */
%left E_IMPLIES
%left E_OR E_XOR
%left E_AND
%left '=' E_NE '<' '>' E_LE E_GE
%left '+' '-'
%left '*' '/' E_DIV E_MOD
%right '^'
%left E_FREEOP
%precedence E_NOT E_OLD

%%

Class_declarations
    : %empty                                                    /* 1 */
    | Class_declarations Class_declaration                      /* 2 */
    ;

Class_declaration
    : Indexing Header_mark E_CLASS Identifier Formal_generics Obsolete
      Inheritance Creators Converters Features Invariant_opt Indexing E_END  /* 3 */
    | Indexing E_FROZEN Header_mark E_CLASS Identifier Formal_generics Obsolete
      Inheritance Creators Converters Features Invariant_opt Indexing E_END  /* 4 */
    ;

Header_comment_opt
    : %empty                                                    /* 5 */
    | Comment_lines                                             /* 6 */
    ;

Comment_lines
    : E_COMMENT                                                 /* 7 */
    | Comment_lines E_COMMENT                                   /* 8 */
    ;

Indexing
    : %empty                                                    /* 9 */
    | E_INDEXING Indexing_action Index_list_opt                 /* 10 */
    ;

Indexing_action
    : %empty                                                    /* 11 */
    ;

Index_list_opt
    : %empty                                                    /* 12 */
    | Index_list                                                /* 13 */
    | Index_list Semicolons                                     /* 14 */
    ;

Index_list
    : Index_clause                                              /* 15 */
    | Index_list Index_clause                                   /* 16 */
    | Index_list Semicolons Index_clause                        /* 17 */
    ;

Index_clause
    : Index_terms                                               /* 18 */
    | Identifier ':' Index_terms                                /* 19 */
    ;

Index_terms
    : Index_value                                               /* 20 */
    | Index_terms ',' Index_value                               /* 21 */
    ;

Index_value
    : Identifier                                                /* 22 */
    | Manifest_constant                                         /* 23 */
    ;

Semicolons
    : ';'                                                       /* 24 */
    | Semicolons ';'                                            /* 25 */
    ;

Header_mark
    : %empty                                                    /* 26 */
    | E_DEFERRED                                                /* 27 */
    | E_EXPANDED                                                /* 28 */
    | E_SEPARATE                                                /* 29 */
    ;

Formal_generics
    : %empty                                                    /* 30 */
    | '[' Formal_generic_list ']'                               /* 31 */
    ;

Formal_generic_list
    : %empty                                                    /* 32 */
    | Formal_generic                                            /* 33 */
    | Formal_generic_list ',' Formal_generic                    /* 34 */
    ;

Formal_generic
    : Identifier                                                /* 35 */
    | Identifier E_ARROW Class_type                             /* 36 */
    | Identifier E_ARROW Class_type Constraint_creators         /* 37 */
    ;

Constraint_creators
    : E_CREATE Creation_procedure_list E_END                    /* 38 */
    ;

Obsolete
    : %empty                                                    /* 39 */
    | E_OBSOLETE E_STRING                                       /* 40 */
    ;

Inheritance
    : %empty                                                    /* 41 */
    | E_INHERIT                                                 /* 42 */
    | E_INHERIT Parent_list                                     /* 43 */
    ;

Parent_list
    : Parent                                                    /* 44 */
    | Parent_list Parent                                        /* 45 */
    | Parent_list ';' Parent                                    /* 46 */
    ;

Parent
    : Class_type                                                /* 47 */
    | Class_type Feature_adaptation E_END                       /* 48 */
    ;

Feature_adaptation
    : Adaptation_clause                                         /* 49 */
    | Feature_adaptation Adaptation_clause                      /* 50 */
    ;

Adaptation_clause
    : Rename_clause                                             /* 51 */
    | New_exports                                               /* 52 */
    | Undefine_clause                                           /* 53 */
    | Redefine_clause                                           /* 54 */
    | Select_clause                                             /* 55 */
    ;

Rename_clause
    : E_RENAME Rename_list                                      /* 56 */
    | E_RENAME                                                  /* 57 */
    ;

Rename_list
    : Feature_name E_AS Feature_name                            /* 58 */
    | Rename_list ',' Feature_name E_AS Feature_name            /* 59 */
    ;

New_exports
    : E_EXPORT New_export_list_opt                              /* 60 */
    ;

New_export_list_opt
    : %empty                                                    /* 61 */
    | New_export_list                                           /* 62 */
    | New_export_list ';'                                       /* 63 */
    ;

New_export_list
    : New_export_item                                           /* 64 */
    | New_export_list New_export_item                           /* 65 */
    | New_export_list ';' New_export_item                       /* 66 */
    ;

New_export_item
    : Clients Feature_set                                       /* 67 */
    ;

Feature_set
    : Feature_name_list                                         /* 68 */
    | E_ALL                                                     /* 69 */
    ;

Feature_name_list
    : %empty                                                    /* 70 */
    | Feature_name                                              /* 71 */
    | Feature_name_list ',' Feature_name                        /* 72 */
    ;

Clients_opt
    : %empty                                                    /* 73 */
    | Clients                                                   /* 74 */
    ;

Clients
    : '{' Class_name_list '}'                                   /* 75 */
    ;

Class_name_list
    : %empty                                                    /* 76 */
    | Identifier                                                /* 77 */
    | Class_name_list ',' Identifier                            /* 78 */
    ;

Redefine_clause
    : E_REDEFINE Feature_name_list                              /* 79 */
    ;

Undefine_clause
    : E_UNDEFINE Feature_name_list                              /* 80 */
    ;

Select_clause
    : E_SELECT Feature_name_list                                /* 81 */
    ;

Creators
    : %empty                                                    /* 82 */
    | Creation_clause_list                                      /* 83 */
    ;

Creation_clause_list
    : Creation_clause                                           /* 84 */
    | Creation_clause_list Creation_clause                      /* 85 */
    ;

Creation_clause
    : E_CREATION Clients_opt Creation_procedure_list            /* 86 */
    | E_CREATE Clients_opt Creation_procedure_list              /* 87 */
    ;

Creation_procedure_list
    : %empty                                                    /* 88 */
    | Identifier                                                /* 89 */
    | Creation_procedure_list ',' Identifier                    /* 90 */
    ;

Converters
    : %empty                                                    /* 91 */
    | E_CONVERT Converter_list                                  /* 92 */
    ;

Converter_list
    : Converter                                                 /* 93 */
    | Converter_list ',' Converter                              /* 94 */
    ;

Converter
    : Conversion_procedure                                      /* 95 */
    | Conversion_query                                          /* 96 */
    ;

Conversion_procedure
    : Feature_name '(' '{' Type_list '}' ')'                    /* 97 */
    ;

Conversion_query
    : Feature_name ':' '{' Type_list '}'                        /* 98 */
    ;

Features
    : %empty                                                    /* 99 */
    | Feature_clause_list                                       /* 100 */
    ;

Feature_clause_list
    : Feature_clause                                            /* 101 */
    | Feature_clause_list Feature_clause                        /* 102 */
    ;

Feature_clause
    : E_FEATURE Feature_clause_action Clients_opt Feature_declaration_list_opt  /* 103 */
    ;

Feature_clause_action
    : %empty                                                    /* 104 */
    ;

Feature_declaration_list_opt
    : %empty                                                    /* 105 */
    | Feature_declaration_list                                  /* 106 */
    | Feature_declaration_list ';'                              /* 107 */
    ;

Feature_declaration_list
    : Feature_declaration                                       /* 108 */
    | Feature_declaration_list Feature_declaration              /* 109 */
    | Feature_declaration_list ';' Feature_declaration          /* 110 */
    ;

Feature_declaration
    : New_feature_list Feature_declaration_action Declaration_body  /* 111 */
    ;

Feature_declaration_action
    : %empty                                                    /* 112 */
    ;

Declaration_body
    : Formal_arguments_opt Declaration_body_action Type_mark_opt Assigner_mark_opt Feature_value_opt  /* 113 */
    ;

Declaration_body_action
    : %empty                                                    /* 114 */
    ;

Feature_value_opt
    : %empty                                                    /* 115 */
    | E_IS Feature_value_action Header_comment_opt Feature_value  /* 116 */
    ;

Feature_value_action
    : %empty                                                    /* 117 */
    ;

Feature_value
    : Manifest_constant                                         /* 118 */
    | E_UNIQUE                                                  /* 119 */
    | Routine                                                   /* 120 */
    ;

New_feature_list
    : New_feature                                               /* 121 */
    | New_feature_list ',' New_feature                          /* 122 */
    ;

New_feature
    : Feature_name                                              /* 123 */
    | E_FROZEN Feature_name                                     /* 124 */
    ;

Feature_name
    : Identifier                                                /* 125 */
    | Identifier E_ALIAS Alias_name                             /* 126 */
    | Identifier E_ALIAS Alias_name E_CONVERT                   /* 127 */
    | E_PREFIX Prefix_operator                                  /* 128 */
    | E_INFIX Infix_operator                                    /* 129 */
    ;

Prefix_operator
    : E_STRNOT                                                  /* 130 */
    | E_STRPLUS                                                 /* 131 */
    | E_STRMINUS                                                /* 132 */
    | E_STRFREEOP                                               /* 133 */
    ;

Infix_operator
    : E_STRPLUS                                                 /* 134 */
    | E_STRMINUS                                                /* 135 */
    | E_STRSTAR                                                 /* 136 */
    | E_STRSLASH                                                /* 137 */
    | E_STRDIV                                                  /* 138 */
    | E_STRMOD                                                  /* 139 */
    | E_STRPOWER                                                /* 140 */
    | E_STRLT                                                   /* 141 */
    | E_STRLE                                                   /* 142 */
    | E_STRGT                                                   /* 143 */
    | E_STRGE                                                   /* 144 */
    | E_STRAND                                                  /* 145 */
    | E_STRANDTHEN                                              /* 146 */
    | E_STROR                                                   /* 147 */
    | E_STRORELSE                                               /* 148 */
    | E_STRIMPLIES                                              /* 149 */
    | E_STRXOR                                                  /* 150 */
    | E_STRFREEOP                                               /* 151 */
    | E_STRDOTDOT                                               /* 152 */
    ;

Alias_name
    : E_STRBRACKETS                                             /* 153 */
    | Infix_operator                                            /* 154 */
    | E_STRNOT                                                  /* 155 */
    ;

Formal_arguments_opt
    : %empty                                                    /* 156 */
    | '(' Entity_declaration_list_opt ')'                       /* 157 */
    ;

Entity_declaration_list_opt
    : %empty                                                    /* 158 */
    | Entity_declaration_list                                   /* 159 */
    | Entity_declaration_list ';'                               /* 160 */
    ;

Entity_declaration_list
    : Entity_declaration_group                                  /* 161 */
    | Entity_declaration_list Entity_declaration_group          /* 162 */
    | Entity_declaration_list ';' Entity_declaration_group      /* 163 */
    ;

Entity_declaration_group
    : Identifier_list ':' Type                                  /* 164 */
    ;

Identifier_list
    : Identifier                                                /* 165 */
    | Identifier_list ',' Identifier                            /* 166 */
    ;

Type_mark_opt
    : %empty                                                    /* 167 */
    | ':' Type                                                  /* 168 */
    ;

Assigner_mark_opt
    : %empty                                                    /* 169 */
    | E_ASSIGN_KEYWORD New_feature                              /* 170 */
    ;

Routine
    : Obsolete Precondition_opt Local_declarations_opt Routine_body
      Postcondition_opt Only_clause_opt Rescue_opt E_END      /* 171 */
    ;

Routine_body
    : E_DEFERRED                                                /* 172 */
    | E_DO Compound                                             /* 173 */
    | E_ONCE Compound                                           /* 174 */
    | E_EXTERNAL E_STRING External_name_opt                     /* 175 */
    ;

External_name_opt
    : %empty                                                    /* 176 */
    | E_ALIAS E_STRING                                          /* 177 */
    ;

Local_declarations_opt
    : %empty                                                    /* 178 */
    | E_LOCAL Entity_declaration_list_opt                       /* 179 */
    ;

Precondition_opt
    : %empty                                                    /* 180 */
    | E_REQUIRE Assertion_opt                                   /* 181 */
    | E_REQUIRE E_ELSE Assertion_opt                            /* 182 */
    ;

Postcondition_opt
    : %empty                                                    /* 183 */
    | E_ENSURE Assertion_opt                                    /* 184 */
    | E_ENSURE E_THEN Assertion_opt                             /* 185 */
    ;

Invariant_opt
    : %empty                                                    /* 186 */
    | E_INVARIANT Invariant_action Assertion_opt                /* 187 */
    ;

Invariant_action
    : %empty                                                    /* 188 */
    ;

Assertion_opt
    : %empty                                                    /* 189 */
    | Assertion_list                                            /* 190 */
    | Assertion_list ';'                                        /* 191 */
    ;

Assertion_list
    : Assertion_clause                                          /* 192 */
    | Assertion_list Assertion_clause                           /* 193 */
    | Assertion_list ';' Assertion_clause                       /* 194 */
    ;

Assertion_clause
    : Expression                                                /* 195 */
    | Identifier ':'                                            /* 196 */
    ;

Only_clause_opt
    : %empty                                                    /* 197 */
    | E_ONLY Feature_name_list                                  /* 198 */
    ;

Rescue_opt
    : %empty                                                    /* 199 */
    | E_RESCUE Compound                                         /* 200 */
    ;

Type
    : Class_type                                                /* 201 */
    | E_EXPANDED Class_type                                     /* 202 */
    | E_SEPARATE Class_type                                     /* 203 */
    | E_LIKE E_CURRENT                                          /* 204 */
    | E_LIKE Identifier                                         /* 205 */
    | E_BITTYPE Integer_constant                                /* 206 */
    | E_BITTYPE Identifier                                      /* 207 */
    ;

Class_type
    : Class_type_name Actual_generics_opt                       /* 208 */
    ;

Class_type_name
    : E_IDENTIFIER                                              /* 209 */
    ;

Actual_generics_opt
    : %empty                                                    /* 210 */
    | '[' Type_list ']'                                         /* 211 */
    ;

Type_list
    : %empty                                                    /* 212 */
    | Type                                                      /* 213 */
    | Type_list ',' Type                                        /* 214 */
    ;

Compound
    : %empty                                                    /* 215 */
    | Instruction_list                                          /* 216 */
    ;

Instruction_list
    : Instruction                                               /* 217 */
    | Instruction_list Instruction                              /* 218 */
    | Instruction_list error                                    /* 219 */
    ;

Instruction
    : Bang_creation                                             /* 220 */
    | Call                                                      /* 221 */
    | Assignment                                                /* 222 */
    | Conditional                                               /* 223 */
    | Multi_branch                                              /* 224 */
    | Loop                                                      /* 225 */
    | Debug                                                     /* 226 */
    | Check                                                     /* 227 */
    | E_RETRY                                                   /* 228 */
    | ';'                                                       /* 229 */
    | Create_instruction                                        /* 230 */
    ;

Bang_creation
    : '!' Type '!' Creation_target Creation_call_opt            /* 231 */
    | E_BANGBANG Creation_target Creation_call_opt              /* 232 */
    | '!' Type '!' error                                        /* 233 */
    ;

Creation_call_opt
    : %empty                                                    /* 234 */
    | '.' Identifier Actuals_opt                                /* 235 */
    ;

Create_instruction
    : E_CREATE '{' Type '}' Creation_target Creation_call_opt   /* 236 */
    | E_CREATE Creation_target Creation_call_opt                /* 237 */
    | E_CREATE '{' Type '}' error                               /* 238 */
    ;

Creation_expression
    : E_CREATE '{' Type '}' Creation_call_opt                   /* 239 */
    ;

Assignment
    : Call E_ASSIGN Expression                                  /* 240 */
    | Call E_REVERSE Expression                                 /* 241 */
    | Call '[' Expression_list ']' E_ASSIGN Expression          /* 242 */
    | Call '[' Expression_list ']' E_REVERSE Expression         /* 243 */
    | E_RESULT E_ASSIGN Expression                              /* 244 */
    | E_RESULT E_REVERSE Expression                             /* 245 */
    | E_RESULT '[' Expression_list ']' E_ASSIGN Expression      /* 246 */
    | E_RESULT '[' Expression_list ']' E_REVERSE Expression     /* 247 */
    | E_CURRENT E_ASSIGN Expression                             /* 248 */
    | E_CURRENT E_REVERSE Expression                            /* 249 */
    | E_CURRENT '[' Expression_list ']' E_ASSIGN Expression     /* 250 */
    | E_CURRENT '[' Expression_list ']' E_REVERSE Expression    /* 251 */
    | Call '[' error Expression                                 /* 252 */
    | E_CURRENT '[' error Expression                            /* 253 */
    | E_RESULT '[' error Expression                             /* 254 */
    ;

Conditional
    : E_IF Expression E_THEN Compound E_END                     /* 255 */
    | E_IF Expression E_THEN Compound Elseif_list E_END         /* 256 */
    | E_IF Expression E_THEN Compound E_ELSE Compound E_END     /* 257 */
    | E_IF Expression E_THEN Compound Elseif_list E_ELSE Compound E_END  /* 258 */
    ;

Elseif_list
    : E_ELSEIF Expression E_THEN Compound                       /* 259 */
    | Elseif_list E_ELSEIF Expression E_THEN Compound           /* 260 */
    ;

Multi_branch
    : E_INSPECT Expression When_part_list E_END                 /* 261 */
    | E_INSPECT Expression When_part_list E_ELSE Compound E_END  /* 262 */
    | E_INSPECT Expression E_ELSE Compound E_END                /* 263 */
    | E_INSPECT Expression E_END                                /* 264 */
    ;

When_part_list
    : E_WHEN Choice_list E_THEN Compound                        /* 265 */
    | When_part_list E_WHEN Choice_list E_THEN Compound         /* 266 */
    ;

Choice_list
    : %empty                                                    /* 267 */
    | Choice                                                    /* 268 */
    | Choice_list ',' Choice                                    /* 269 */
    ;

Choice
    : Choice_constant                                           /* 270 */
    | Choice_constant E_DOTDOT Choice_constant                  /* 271 */
    ;

Choice_constant
    : Integer_constant                                          /* 272 */
    | E_CHARACTER                                               /* 273 */
    | Call                                                      /* 274 */
    ;

Loop
    : E_FROM Compound Invariant_opt Variant_opt E_UNTIL Expression E_LOOP Compound E_END  /* 275 */
    | E_FROM Compound Invariant_opt Variant_opt error Compound E_END  /* 276 */
    | E_LOOP Compound E_END error                               /* 277 */
    | E_FROM Compound Invariant_opt Variant_opt E_UNTIL Expression error  /* 278 */
    | E_FROM Compound Invariant_opt Variant_opt E_UNTIL error E_END  /* 279 */
    ;

Variant_opt
    : %empty                                                    /* 280 */
    | E_VARIANT                                                 /* 281 */
    | E_VARIANT Expression                                      /* 282 */
    | E_VARIANT Identifier ':' Expression                       /* 283 */
    ;

Debug
    : E_DEBUG Debug_keys_opt Compound E_END                     /* 284 */
    ;

Debug_keys_opt
    : %empty                                                    /* 285 */
    | '(' Debug_key_list ')'                                    /* 286 */
    ;

Debug_key_list
    : %empty                                                    /* 287 */
    | E_STRING                                                  /* 288 */
    | Debug_key_list ',' E_STRING                               /* 289 */
    ;

Check
    : E_CHECK Assertion_opt E_END                               /* 290 */
    ;

Call
    : Call_chain                                                /* 291 */
    | E_RESULT '.' Call_chain                                   /* 292 */
    | E_CURRENT '.' Call_chain                                  /* 293 */
    | E_OPEN_PAREN Expression E_CLOSE_PAREN '.' Call_chain      /* 294 */
    | '(' Expression ')' '.' Call_chain                         /* 295 */
    | '{' Type '}' '.' Call_chain                               /* 296 */
    | E_FEATURE '{' Type '}' '.' Call_chain                     /* 297 */
    | E_PRECURSOR Actuals_opt                                   /* 298 */
    | E_PRECURSOR Actuals_opt '.' Call_chain                    /* 299 */
    | '{' Type '}' E_PRECURSOR Actuals_opt                      /* 300 */
    | '{' Type '}' E_PRECURSOR Actuals_opt '.' Call_chain       /* 301 */
    | E_PRECURSOR '{' Type '}' Actuals_opt                      /* 302 */
    | E_PRECURSOR '{' Type '}' Actuals_opt '.' Call_chain       /* 303 */
    ;

Call_chain
    : Identifier Actuals_opt                                    /* 304 */
    | Call_chain '.' Identifier Actuals_opt                     /* 305 */
    ;

Actuals_opt
    : %empty                                                    /* 306 */
    | '(' Expression_list ')'                                   /* 307 */
    ;

Creation_target
    : Identifier                                                /* 308 */
    | E_RESULT                                                  /* 309 */
    ;

Expression
    : Call                                                      /* 310 */
    | E_RESULT                                                  /* 311 */
    | E_CURRENT                                                 /* 312 */
    | Manifest_type_opt Boolean_constant                        /* 313 */
    | Manifest_type_opt E_CHARACTER                             /* 314 */
    | Manifest_type_opt E_INTEGER                               /* 315 */
    | Manifest_type_opt E_REAL                                  /* 316 */
    | Manifest_type_opt E_STRING                                /* 317 */
    | Manifest_type_opt E_BIT                                   /* 318 */
    | '$' E_RESULT                                              /* 319 */
    | '$' E_CURRENT                                             /* 320 */
    | '$' Feature_name                                          /* 321 */
    | '$' '(' Expression ')'                                    /* 322 */
    | E_ONCE_STR E_STRING                                       /* 323 */
    | E_ONCE_STR E_STRING '[' Expression_list ']'               /* 324 */
    | Call '[' Expression_list ']'                              /* 325 */
    | E_CURRENT '[' Expression_list ']'                         /* 326 */
    | E_RESULT '[' Expression_list ']'                          /* 327 */
    | E_OPEN_PAREN Expression E_CLOSE_PAREN '[' Expression_list ']'  /* 328 */
    | '(' Expression ')'                                        /* 329 */
    | E_LARRAY Expression_list E_RARRAY                         /* 330 */
    | E_STRIP '(' Strip_list ')'                                /* 331 */
    | '[' Expression_list ']'                                   /* 332 */
    | E_OLD Expression                                          /* 333 */
    | '+' Expression %prec E_NOT                                /* 334 */
    | '-' Expression %prec E_NOT                                /* 335 */
    | E_NOT Expression                                          /* 336 */
    | E_FREEOP Expression %prec E_NOT                           /* 337 */
    | Expression E_FREEOP Expression                            /* 338 */
    | Expression '+' Expression                                 /* 339 */
    | Expression '-' Expression                                 /* 340 */
    | Expression '*' Expression                                 /* 341 */
    | Expression '/' Expression                                 /* 342 */
    | Expression '^' Expression                                 /* 343 */
    | Expression E_DIV Expression                               /* 344 */
    | Expression E_MOD Expression                               /* 345 */
    | Expression '=' Expression                                 /* 346 */
    | Expression E_NE Expression                                /* 347 */
    | Expression '<' Expression                                 /* 348 */
    | Expression '>' Expression                                 /* 349 */
    | Expression E_LE Expression                                /* 350 */
    | Expression E_GE Expression                                /* 351 */
    | Expression E_AND Expression                               /* 352 */
    | Expression E_OR Expression                                /* 353 */
    | Expression E_XOR Expression                               /* 354 */
    | Expression E_AND E_THEN Expression %prec E_AND            /* 355 */
    | Expression E_OR E_ELSE Expression %prec E_OR              /* 356 */
    | Expression E_IMPLIES Expression                           /* 357 */
    | Creation_expression                                       /* 358 */
    | Agent                                                     /* 359 */
    ;

Agent
    : E_AGENT Identifier '.' Agent_call                         /* 360 */
    | E_AGENT E_CURRENT '.' Agent_call                          /* 361 */
    | E_AGENT E_RESULT '.' Agent_call                           /* 362 */
    | E_AGENT '(' Expression ')' '.' Agent_call                 /* 363 */
    | E_AGENT '{' Type '}' '.' Agent_call                       /* 364 */
    | E_AGENT '?' '.' Agent_call                                /* 365 */
    | E_AGENT Agent_call                                        /* 366 */
    ;

Agent_call
    : Feature_name Agent_actuals_opt                            /* 367 */
    ;

Agent_actuals_opt
    : %empty                                                    /* 368 */
    | '(' Agent_actual_list ')'                                 /* 369 */
    ;

Agent_actual_list
    : %empty                                                    /* 370 */
    | Agent_actual                                              /* 371 */
    | Agent_actual_list ',' Agent_actual                        /* 372 */
    ;

Agent_actual
    : Expression                                                /* 373 */
    | '{' Type '}'                                              /* 374 */
    | '?'                                                       /* 375 */
    ;

Strip_list
    : %empty                                                    /* 376 */
    | Identifier                                                /* 377 */
    | Strip_list ',' Identifier                                 /* 378 */
    ;

Expression_list
    : %empty                                                    /* 379 */
    | Expression                                                /* 380 */
    | Expression_list ',' Expression                            /* 381 */
    ;

Manifest_type_opt
    : %empty                                                    /* 382 */
    | '{' Type '}'                                              /* 383 */
    ;

Manifest_constant
    : Manifest_type_opt Boolean_constant                        /* 384 */
    | Manifest_type_opt E_CHARACTER                             /* 385 */
    | Manifest_type_opt Integer_constant                        /* 386 */
    | Manifest_type_opt Real_constant                           /* 387 */
    | Manifest_type_opt E_STRING                                /* 388 */
    | Manifest_type_opt E_BIT                                   /* 389 */
    ;

Boolean_constant
    : E_TRUE                                                    /* 390 */
    | E_FALSE                                                   /* 391 */
    ;

Integer_constant
    : E_INTEGER                                                 /* 392 */
    | '-' E_INTEGER                                             /* 393 */
    | '+' E_INTEGER                                             /* 394 */
    ;

Real_constant
    : E_REAL                                                    /* 395 */
    | '-' E_REAL                                                /* 396 */
    | '+' E_REAL                                                /* 397 */
    ;

Identifier
    : E_IDENTIFIER                                              /* 398 */
    | E_BITTYPE                                                 /* 399 */
    ;

%%
