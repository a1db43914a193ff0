import type { ReactNode } from 'react';
import { SectionDrawer } from '../../../core/section/SectionDrawer';

export interface AccountingDrawerProps {
  open: boolean;
  onClose: () => void;
  label: string | undefined;
  initialFocus?: string;
  children: ReactNode;
}

/** The section's side panel on the body, over its backdrop. */
export function AccountingDrawer({ open, onClose, label, initialFocus, children }: AccountingDrawerProps) {
  return (
    <SectionDrawer
      open={open}
      onClose={onClose}
      portal
      keepMounted={false}
      className="acc-drawer"
      openClassName="acc-drawer--open"
      backdropClassName="acc-drawer-backdrop"
      backdropOpenClassName="acc-drawer-backdrop--open"
      label={label}
      initialFocus={initialFocus}
    >
      {children}
    </SectionDrawer>
  );
}
