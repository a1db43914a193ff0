import { createContext } from 'react';
import type { AccountSummary } from '../account/AccountSummary';

export const BusinessContext = createContext<AccountSummary | null>(null);
