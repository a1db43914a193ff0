import { useRef, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { useFocusTrap } from '../ui/useFocusTrap';
import { useOverlayLayer } from './useOverlayLayer';
import { useScrollLock } from './useScrollLock';

export interface SectionDrawerProps {
  open: boolean;
  /** Escape (while nothing is open above it), the backdrop and the close button. */
  onClose: () => void;
  /** The panel's class; `openClassName` is added while it is open. */
  className: string;
  openClassName?: string;
  backdropClassName: string;
  backdropOpenClassName?: string;
  /** The backdrop holds the panel (a form drawer that only exists while open) instead of lying beside it. */
  backdropAround?: boolean;
  /** Left in the page while closed, so it can slide out; else it leaves the page. */
  keepMounted?: boolean;
  /** The closed backdrop and panel also carry `hidden`. */
  hiddenWhileClosed?: boolean;
  /** Rendered on the body in its own `inventory-module`, so no transformed ancestor moves the fixed panel. */
  portal?: boolean;
  label?: string;
  labelledBy?: string;
  /** A selector of the element to start on; else the first control. */
  initialFocus?: string;
  children?: ReactNode;
}

/** The one side drawer frame (its heading row is SectionDrawerHeader): it traps the focus, gives it back to its opener, locks the page's scroll and answers Escape. */
export function SectionDrawer(props: SectionDrawerProps) {
  const { open, onClose, className, openClassName = 'open', backdropClassName, backdropOpenClassName = 'visible', backdropAround = false } = props;
  const { keepMounted = !backdropAround, hiddenWhileClosed = false, portal = false, label, labelledBy, initialFocus, children } = props;
  const panelRef = useRef<HTMLElement>(null);
  useFocusTrap(panelRef, open, useOverlayLayer(open, onClose), { initialFocus });
  useScrollLock(open);
  if (backdropAround && !open) return null;

  const panel = (open || keepMounted) && (
    <aside
      ref={panelRef}
      className={open && openClassName ? `${className} ${openClassName}` : className}
      aria-label={label}
      tabIndex={-1}
      hidden={hiddenWhileClosed && !open ? true : undefined}
      aria-hidden={open ? undefined : true}
      {...(open ? { role: 'dialog', 'aria-modal': true, 'aria-labelledby': labelledBy } : {})}
    >
      {open && children}
    </aside>
  );
  const frame = backdropAround ? (
    <div
      className={backdropClassName}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      {panel}
    </div>
  ) : (
    <>
      <div
        className={open ? `${backdropClassName} ${backdropOpenClassName}` : backdropClassName}
        hidden={hiddenWhileClosed && !open ? true : undefined}
        aria-hidden="true"
        onClick={open ? onClose : undefined}
      />
      {panel}
    </>
  );
  return portal ? createPortal(<div className="inventory-module">{frame}</div>, document.body) : frame;
}
