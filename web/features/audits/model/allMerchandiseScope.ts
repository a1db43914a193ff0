/** The scope value of a count over every product. */
export const ALL_MERCHANDISE_SCOPE = 'All merchandise';
