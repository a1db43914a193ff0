import type { ReactNode } from 'react';
import type { ClassicProduct } from '../api/ClassicProduct';

/** Moving units of a product out to transit, with its dialogs; the shell gives it from the transit domain. */
export interface ClassicStockMove {
  open: (product: ClassicProduct) => void;
  dialogs: ReactNode;
}

/** `onMoved` reloads the page's list and summary after a completed move. */
export type UseClassicStockMove = (onMoved: () => void) => ClassicStockMove;
