indexing
	description: "Root class: asks a real subject through a proxy, then prints a report"

class
	APPLICATION

creation
	make

feature {NONE} -- Initialization

	make is
			-- Run the example.
		local
			l_subject: REAL_SUBJECT
			l_proxy: PROXY
			l_printer: REPORT_PRINTER
		do
			create l_subject.make ("archive")
			create l_proxy.make (l_subject)
			io.put_string (l_proxy.request ("first"))
			io.put_new_line
			create l_printer.make
			l_printer.print_report (l_subject, "second")
		end

end -- class APPLICATION
