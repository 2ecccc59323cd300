indexing
	description: "Refined abstraction: a circle"

class
	CIRCLE

inherit
	SHAPE

creation
	make

feature {NONE} -- Initialization

	make (a_drawing: DRAWING_API; a_x, a_y, a_radius: INTEGER) is
			-- Create a circle of centre (`a_x', `a_y') drawn with `a_drawing'.
		require
			drawing_not_void: a_drawing /= Void
			positive_radius: a_radius > 0
		do
			set_drawing (a_drawing)
			x := a_x
			y := a_y
			radius := a_radius
		end

feature -- Access

	x, y, radius: INTEGER
			-- Centre and radius

feature -- Drawing

	draw is
			-- Draw the circle.
		do
			drawing.draw_circle (x, y, radius)
		end

	resize (a_factor: INTEGER) is
			-- Make the radius `a_factor' times as large.
		do
			radius := radius * a_factor
		end

end -- class CIRCLE
