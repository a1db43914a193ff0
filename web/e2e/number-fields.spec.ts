import { expect, test } from '@playwright/test';

// The helper listens on the whole document; these fields stand in for a screen's number inputs.
test.beforeEach(async ({ page }) => {
  await page.goto('/');
  await page.getByRole('heading', { name: 'Welcome back' }).waitFor();
  await page.evaluate(() => {
    const add = (label: string, value: string, refill: boolean) => {
      const input = document.createElement('input');
      input.type = 'number';
      input.value = value;
      input.setAttribute('aria-label', label);
      // Like a controlled field whose state turns an empty text into 0.
      if (refill) input.addEventListener('input', () => input.value === '' && (input.value = '0'));
      document.body.append(input);
    };
    add('Quantity', '0', true);
    add('Plain', '0', false);
    add('Decimal', '0.0', false);
  });
});

test.describe('number fields that show 0', () => {
  for (const { field, keys, value } of [
    { field: 'Quantity', keys: ['7'], value: '7' },
    { field: 'Plain', keys: ['4', '2'], value: '42' },
    { field: 'Decimal', keys: ['7'], value: '0.07' },
  ]) {
    test(`typing ${keys.join('')} into ${field} gives ${value}`, async ({ page }) => {
      const input = page.getByLabel(field);
      await input.focus();
      await input.press('End');
      for (const key of keys) await page.keyboard.press(key);
      await expect(input).toHaveValue(value);
    });
  }

  test('a field the screen refills can be emptied, retyped, and gets its 0 back when left empty', async ({ page }) => {
    const input = page.getByLabel('Quantity');
    await input.focus();
    await page.keyboard.press('Backspace');
    await expect(input).toHaveValue('');
    await page.keyboard.press('5');
    await expect(input).toHaveValue('5');
    await page.keyboard.press('Backspace');
    await expect(input).toHaveValue('');
    await page.getByLabel('Plain').focus();
    await expect(input).toHaveValue('0');
  });

  test('a field nobody refills stays empty after the focus leaves', async ({ page }) => {
    const input = page.getByLabel('Plain');
    await input.focus();
    await page.keyboard.press('Backspace');
    await page.getByLabel('Quantity').focus();
    await expect(input).toHaveValue('');
  });
});
