import { createContext } from 'react';
import type { Confirm } from './confirmOptions';

export const ConfirmContext = createContext<Confirm | null>(null);
