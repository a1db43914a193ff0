import { createContext } from 'react';

/** The id the open dialog's heading carries, so the frame is labelled by it. */
export const ModalTitleContext = createContext<string | undefined>(undefined);
