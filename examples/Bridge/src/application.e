indexing
	description: "Root class: draws the same shapes on the console and for the printer"

class
	APPLICATION

creation
	make

feature {NONE} -- Initialization

	make is
			-- Run the example.
		local
			l_screen: SCREEN_DRAWING
			l_printer: PRINTER_DRAWING
			l_circle: CIRCLE
			l_rectangle: RECTANGLE
		do
			create l_screen
			create l_printer.make
			create l_circle.make (l_screen, 10, 10, 5)
			create l_rectangle.make (l_screen, 0, 0, 4, 3)
			l_circle.draw
			l_rectangle.draw
			l_circle.set_drawing (l_printer)
			l_circle.resize (2)
			l_circle.draw
			io.put_string (l_printer.page)
			io.put_new_line
		end

end -- class APPLICATION
