indexing
	description: "Access to shared settings; inherit from this class to use them"

class
	SHARED_SETTINGS

feature -- Access

	settings: SETTINGS is
			-- Settings shared by the whole system, created on the first call
		once
			create Result.make
		end

end -- class SHARED_SETTINGS
