export const NOT_PUBLISHED = "This page isn't published on this site.";
