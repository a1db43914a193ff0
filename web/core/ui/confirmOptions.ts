import type { ReactNode } from 'react';

export interface ConfirmOptions {
  title: string;
  /** Text, or text with emphasis such as a bold number. */
  message?: ReactNode;
  confirmLabel?: string;
  cancelLabel?: string;
  tone?: 'primary' | 'danger';
}

export type Confirm = (options: ConfirmOptions) => Promise<boolean>;
