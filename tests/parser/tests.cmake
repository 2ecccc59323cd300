# Tests of src/parser.
