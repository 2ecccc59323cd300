indexing
	description: "Subject that does the real work: it answers every request itself"

class
	REAL_SUBJECT

inherit
	SUBJECT

creation
	make

feature {NONE} -- Initialization

	make (a_name: STRING) is
			-- Create a subject called `a_name'.
		require
			name_not_void: a_name /= Void
		do
			name := a_name
		ensure
			name_set: name = a_name
		end

feature -- Access

	request (a_query: STRING): STRING is
			-- Answer to `a_query'
		do
			Result := name + " answers " + a_query
		end

	name: STRING
			-- Name of the subject

end -- class REAL_SUBJECT
