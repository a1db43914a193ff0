/**
 * The media type the older screens ask for: where they and the suite read the same path differently, the service
 * answers this shape to a request that accepts it and the suite's to every other.
 */
export const CLASSIC_MEDIA_TYPE = 'application/vnd.qmh.classic+json';
