import { render, screen } from '@testing-library/react';
import i18next from 'i18next';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { initDefaultI18n } from '../../../../core/i18n/initDefaultI18n';
import { ProductPage } from './ProductPage';

afterEach(async () => {
  vi.unstubAllGlobals();
  await i18next.changeLanguage('en');
});

describe('the public product page in each language', () => {
  it.each<{ language: 'en' | 'es'; answer: 'pending' | 404; shows: string }>([
    { language: 'en', answer: 'pending', shows: 'Loading…' },
    { language: 'es', answer: 'pending', shows: 'Cargando…' },
    { language: 'en', answer: 404, shows: 'Product not found' },
    { language: 'es', answer: 404, shows: 'Producto no encontrado' },
  ])('$language, answer $answer: "$shows", every text from the dictionary', async ({ language, answer, shows }) => {
    await initDefaultI18n(language);
    await i18next.changeLanguage(language);
    const reported = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.stubGlobal(
      'fetch',
      vi.fn(() => (answer === 'pending' ? new Promise<Response>(() => undefined) : Promise.resolve(Response.json({ error: 'not_found' }, { status: 404 })))),
    );
    render(
      <MemoryRouter initialEntries={['/p/42']}>
        <Routes>
          <Route path="/p/:productId" element={<ProductPage />} />
        </Routes>
      </MemoryRouter>,
    );
    expect(await screen.findByText(shows)).toBeTruthy();
    expect(reported.mock.calls.filter(([line]) => String(line).includes('Missing translation'))).toEqual([]);
    reported.mockRestore();
  });
});
