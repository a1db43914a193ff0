/** Field name (dotted for nested fields) → message, in the order the validator found them; empty means valid. */
export type FieldErrors = Record<string, string>;
