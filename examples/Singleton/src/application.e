indexing
	description: "Root class: changes a setting and reports how many messages were logged"

class
	APPLICATION

inherit
	SHARED_LOGGER
	SHARED_SETTINGS

creation
	make

feature {NONE} -- Initialization

	make is
			-- Run the example.
		do
			settings.set_language ("fr")
			logger.log ("started")
			io.put_integer (logger.count)
			io.put_new_line
		end

end -- class APPLICATION
