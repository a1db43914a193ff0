import { QueryClient } from '@tanstack/react-query';

/** How long a list read in the session counts as current; an older one is checked again when the window regains focus or a reader opens. */
export const LIST_CHECKED_FOR_MS = 60_000;

/**
 * The cache of one signed-in session. A list stays until the store or workspace changes or the session ends;
 * a failure shows at once (the section offers its retry). A list is checked again when a section showing it
 * opens, and, once older than the limit, when the window regains focus.
 */
export function createSessionQueryClient(): QueryClient {
  return new QueryClient({
    defaultOptions: {
      queries: {
        staleTime: LIST_CHECKED_FOR_MS,
        gcTime: Infinity,
        retry: false,
        refetchOnWindowFocus: true,
        refetchOnReconnect: false,
        // Comparing a 30 MiB answer with the last one costs more than the renders it would save.
        structuralSharing: false,
      },
    },
  });
}
