import type { QueryClient } from '@tanstack/react-query';
import { createContext } from 'react';

/** The session's cache; null outside a signed-in suite, where each reader keeps its own. */
export const SessionDataContext = createContext<QueryClient | null>(null);
