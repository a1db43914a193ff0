import type { QueryClient } from '@tanstack/react-query';
import { useContext, useState } from 'react';
import { SessionDataContext } from './SessionDataContext';
import { createSessionQueryClient } from './sessionQueryClient';

/** The session's cache, or, outside one, a cache of the reader's own that shares nothing. */
export function useSessionClient(): QueryClient {
  const shared = useContext(SessionDataContext);
  const [own] = useState<QueryClient | null>(() => (shared ? null : createSessionQueryClient()));
  return shared ?? own!;
}
