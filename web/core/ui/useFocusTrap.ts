import { useLayoutEffect, useRef, type RefObject } from 'react';

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

function focusablesIn(container: HTMLElement): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>(FOCUSABLE)].filter((element) => !element.closest('[hidden]'));
}

const DIALOG = '[role="dialog"], [role="alertdialog"]';

function focusInside(container: HTMLElement, selector?: string): void {
  const first = (selector ? container.querySelector<HTMLElement>(selector) : null) ?? focusablesIn(container)[0];
  if (!first && !container.hasAttribute('tabindex')) container.setAttribute('tabindex', '-1');
  (first ?? container).focus({ preventScroll: true });
}

/** Back onto a dialog that lost the focus: the dialog itself when it can hold it, else its first control. */
function refocus(container: HTMLElement): void {
  if (container.hasAttribute('tabindex')) container.focus({ preventScroll: true });
  else focusInside(container);
}

/** A confirmation prompt open over this dialog, which then owns Escape. */
const promptAbove = (container: HTMLElement) => [...document.querySelectorAll('[role="alertdialog"]')].some((prompt) => prompt !== container);

const focusIsLost = () => document.activeElement === null || document.activeElement === document.body;

/**
 * Where the focus goes back to: the opener while it is still there, else the dialog or drawer that held it
 * (a retired serial's button is gone, its drawer is not), so Escape still reaches that one.
 */
function giveFocusBack(opener: HTMLElement | null, openerDialog: HTMLElement | null): void {
  if (opener?.isConnected) opener.focus({ preventScroll: true });
  else if (openerDialog?.isConnected) refocus(openerDialog);
}

export interface FocusTrapOptions {
  /** A selector of the element to start on; else the first control. */
  initialFocus?: string;
}

/** Takes the focus into a modal dialog or drawer while it is active, keeps Tab inside, and gives it back afterwards. */
export function useFocusTrap(
  containerRef: RefObject<HTMLElement | null>,
  active: boolean,
  /** Gives back false when it left this Escape to a layer above (the event then goes on to that one). */
  onEscape?: () => boolean | void,
  { initialFocus }: FocusTrapOptions = {},
): void {
  const escapeRef = useRef(onEscape);
  escapeRef.current = onEscape;
  const initialFocusRef = useRef(initialFocus);
  initialFocusRef.current = initialFocus;

  // Before the first paint: a dialog that shows already holds the focus, so an Escape pressed the moment it appears
  // reaches it (after paint, a busy machine left a gap in which the key went to the opener).
  useLayoutEffect(() => {
    const container = containerRef.current;
    if (!active || !container) return;
    const opener = document.activeElement instanceof HTMLElement && document.activeElement !== document.body ? document.activeElement : null;
    const openerDialog = opener?.closest<HTMLElement>(DIALOG) ?? null;
    // A control that took the focus itself on mounting (autoFocus) keeps it.
    if (!container.contains(document.activeElement)) focusInside(container, initialFocusRef.current);

    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        // An open confirmation prompt owns Escape; the dialog underneath stays.
        if (!escapeRef.current || promptAbove(container)) return;
        if (escapeRef.current() === false) return;
        event.stopPropagation();
        return;
      }
      if (event.key !== 'Tab') return;
      const focusables = focusablesIn(container);
      if (focusables.length === 0) {
        event.preventDefault();
        return;
      }
      const firstElement = focusables[0];
      const lastElement = focusables[focusables.length - 1];
      const current = document.activeElement;
      const inside = container.contains(current);
      if (event.shiftKey && (current === firstElement || !inside)) {
        event.preventDefault();
        lastElement.focus();
      } else if (!event.shiftKey && (current === lastElement || !inside)) {
        event.preventDefault();
        firstElement.focus();
      }
    };
    container.addEventListener('keydown', onKeyDown);
    // A focused control that becomes disabled (a step at its end) drops the focus to the page body;
    // it comes back to this dialog, where Escape still reaches it.
    const onFocusOut = (event: FocusEvent) => {
      if (event.relatedTarget === null && focusIsLost()) refocus(container);
    };
    container.addEventListener('focusout', onFocusOut);
    // The focused control can go away (a retired serial's row); the focus then stays with this dialog.
    const keeper = new MutationObserver(() => {
      if (focusIsLost()) refocus(container);
    });
    keeper.observe(container, { childList: true, subtree: true });
    return () => {
      keeper.disconnect();
      container.removeEventListener('keydown', onKeyDown);
      container.removeEventListener('focusout', onFocusOut);
      giveFocusBack(opener, openerDialog);
    };
  }, [containerRef, active]);
}
