indexing
	description: "Settings of a run; every change is logged. Anyone may create settings."

class
	SETTINGS

inherit
	SHARED_LOGGER

creation
	make

feature {NONE} -- Initialization

	make is
			-- Create settings for English.
		do
			language := "en"
		end

feature -- Access

	language: STRING
			-- Code of the language of the messages

feature -- Element change

	set_language (a_language: STRING) is
			-- Use `a_language' from now on.
		require
			language_not_void: a_language /= Void
		do
			language := a_language
			logger.log ("language set to " + a_language)
		ensure
			language_set: language = a_language
		end

end -- class SETTINGS
