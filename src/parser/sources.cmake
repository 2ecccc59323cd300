# Sources of src/parser.
