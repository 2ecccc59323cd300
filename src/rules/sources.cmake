# Sources of src/rules.
