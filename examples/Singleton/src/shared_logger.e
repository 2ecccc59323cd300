indexing
	description: "Access to the one logger of the system; inherit from this class to use it"

class
	SHARED_LOGGER

feature -- Access

	logger: LOGGER is
			-- The logger of the system, created on the first call
		once
			create Result.make
		ensure
			logger_not_void: Result /= Void
		end

end -- class SHARED_LOGGER
