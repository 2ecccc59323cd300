indexing
	description: "Prints the answers of a real subject; it uses a subject but does not stand in for one"

class
	REPORT_PRINTER

creation
	make

feature {NONE} -- Initialization

	make is
			-- Create a printer with an empty report.
		do
			create report.make (80)
		end

feature -- Access

	report: STRING
			-- Every answer printed so far

feature -- Basic operations

	print_report (a_subject: REAL_SUBJECT; a_query: STRING) is
			-- Ask `a_subject' for `a_query' and print the answer.
		require
			subject_not_void: a_subject /= Void
			query_not_void: a_query /= Void
		local
			l_answer: STRING
		do
			l_answer := a_subject.request (a_query)
			report.append (l_answer)
			io.put_string (l_answer)
			io.put_new_line
		end

end -- class REPORT_PRINTER
