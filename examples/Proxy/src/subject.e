indexing
	description: "Interface shared by a real subject and the proxies that stand in for it"

deferred class
	SUBJECT

feature -- Access

	request (a_query: STRING): STRING is
			-- Answer to `a_query'
		require
			query_not_void: a_query /= Void
		deferred
		ensure
			answer_not_void: Result /= Void
		end

	name: STRING is
			-- Name of the subject
		deferred
		end

end -- class SUBJECT
