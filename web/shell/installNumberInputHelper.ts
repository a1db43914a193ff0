function isNumberField(target: EventTarget | null): target is HTMLInputElement {
  return target instanceof HTMLInputElement && target.type === 'number';
}

function isZeroField(target: EventTarget | null): target is HTMLInputElement {
  return isNumberField(target) && target.value === '0' && !target.readOnly;
}

/**
 * Lets people type over a number field that shows 0, and empty a field that the screen refills
 * with 0 on every change, instead of ending up with "07" or an undeletable 0.
 */
export function installNumberInputHelper(root: Document | HTMLElement = document): () => void {
  const refilled = new WeakMap<HTMLInputElement, string>();

  const onKeyDown = (event: Event) => {
    const { key, ctrlKey, metaKey, altKey, target } = event as KeyboardEvent;
    if (ctrlKey || metaKey || altKey || !/^[0-9]$/.test(key)) return;
    if (isZeroField(target)) target.select();
  };

  const onFocusIn = (event: Event) => {
    const field = event.target;
    if (!isZeroField(field)) return;
    setTimeout(() => {
      if (document.activeElement === field) field.select();
    }, 0);
  };

  const onInput = (event: Event) => {
    const field = event.target;
    if (!isNumberField(field)) return;
    if (field.value !== '') {
      refilled.delete(field);
      return;
    }
    // Runs after the screen has re-rendered: a value now means the screen put one back.
    setTimeout(() => {
      if (document.activeElement === field && field.value !== '') {
        refilled.set(field, field.value);
        field.value = '';
      }
    }, 0);
  };

  const onFocusOut = (event: Event) => {
    const field = event.target;
    if (!(field instanceof HTMLInputElement) || !refilled.has(field)) return;
    if (field.value === '') field.value = refilled.get(field)!;
    refilled.delete(field);
  };

  const listeners: Array<[string, (event: Event) => void]> = [
    ['keydown', onKeyDown],
    ['focusin', onFocusIn],
    ['input', onInput],
    ['focusout', onFocusOut],
  ];
  for (const [type, listener] of listeners) root.addEventListener(type, listener, true);
  return () => {
    for (const [type, listener] of listeners) root.removeEventListener(type, listener, true);
  };
}
