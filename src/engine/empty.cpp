// Holds the floor open until its first source lands; delete it then.
