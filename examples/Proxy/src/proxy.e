indexing
	description: "Stand-in for a real subject: counts the requests and forwards each one to the subject"

class
	PROXY

inherit
	SUBJECT

creation
	make

feature {NONE} -- Initialization

	make (a_subject: REAL_SUBJECT) is
			-- Stand in for `a_subject'.
		require
			subject_not_void: a_subject /= Void
		do
			subject := a_subject
		ensure
			subject_set: subject = a_subject
		end

feature -- Access

	request (a_query: STRING): STRING is
			-- Answer of the real subject to `a_query'
		do
			request_count := request_count + 1
			Result := subject.request (a_query)
		end

	name: STRING is
			-- Name of the real subject
		do
			Result := subject.name
		end

	request_count: INTEGER
			-- Number of requests forwarded so far

feature {NONE} -- Implementation

	subject: REAL_SUBJECT
			-- Subject that does the work

invariant
	subject_not_void: subject /= Void

end -- class PROXY
