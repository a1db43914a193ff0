/** The only methods the session bridge passes on. */
export const HOST_HTTP_METHODS = ['GET', 'POST', 'PUT', 'PATCH', 'DELETE'] as const;

export type HostHttpMethod = (typeof HOST_HTTP_METHODS)[number];
