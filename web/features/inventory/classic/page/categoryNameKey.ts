/** A category name as compared: trimmed and lower-cased. */
export const categoryNameKey = (name: string) => name.trim().toLowerCase();
