import { QueryClient } from '@tanstack/react-query';

/** How long a list read in the session counts as current; an older one is read again, in the background, when a reader opens. */
export const LIST_STALE_AFTER_MS = 5 * 60_000;

/**
 * The cache of one signed-in session. A list stays until the store or workspace changes or the session ends;
 * a failure shows at once (the section offers its retry), and nothing is read again behind the user's back
 * except a stale list when a reader opens.
 */
export function createSessionQueryClient(): QueryClient {
  return new QueryClient({
    defaultOptions: {
      queries: {
        staleTime: LIST_STALE_AFTER_MS,
        gcTime: Infinity,
        retry: false,
        refetchOnWindowFocus: false,
        refetchOnReconnect: false,
        // Comparing a 30 MiB answer with the last one costs more than the renders it would save.
        structuralSharing: false,
      },
    },
  });
}
