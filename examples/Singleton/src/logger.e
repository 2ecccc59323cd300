indexing
	description: "Log of the messages of a run; the system has one, reached through SHARED_LOGGER"

class
	LOGGER

creation {SHARED_LOGGER}
	make

feature {NONE} -- Initialization

	make is
			-- Create an empty log.
		do
			create last_message.make_empty
		end

feature -- Access

	count: INTEGER
			-- Number of messages logged

	last_message: STRING
			-- Message logged last

	is_empty: BOOLEAN is
			-- Has nothing been logged yet?
		do
			Result := count = 0
		end

feature -- Basic operations

	log (a_message: STRING) is
			-- Record `a_message'.
		require
			message_not_void: a_message /= Void
		do
			last_message := a_message
			count := count + 1
		ensure
			one_more: count = old count + 1
		end

end -- class LOGGER
