import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import type { EditableTheme } from '../model/editableDesign';
import { toEditableTheme } from '../model/toEditableDesign';
import { withPreset } from '../theme/withPreset';
import { BrandTab } from './BrandTab';

let latest: EditableTheme;

function Harness({ start }: { start: EditableTheme }) {
  const [theme, setTheme] = useState(start);
  const [logoUrl, setLogoUrl] = useState('');
  latest = theme;
  return <BrandTab theme={theme} logoUrl={logoUrl} siteName="Harbor Tools" onTheme={setTheme} onLogoUrl={setLogoUrl} />;
}

const picker = (label: string) => screen.getByLabelText(`${label} color`) as HTMLInputElement;
const hex = (label: string) => screen.getByLabelText(`${label} hex`) as HTMLInputElement;

describe('the brand tab', () => {
  it('keeps a typed colour as typed; the picker shows the colour that applies', () => {
    render(<Harness start={toEditableTheme({ preset: 'classic' })} />);
    fireEvent.change(hex('Secondary'), { target: { value: ' #ABC ' } });
    expect(latest.colors.secondary).toBe('#ABC');
    expect(picker('Secondary').value).toBe('#aabbcc');
    expect(screen.getAllByRole('button', { name: 'Reset' })).toHaveLength(1);

    fireEvent.change(hex('Primary'), { target: { value: '#12' } });
    expect(latest.primary).toBe('#12');
    expect(picker('Primary').value).toBe('#16875e');
    fireEvent.change(hex('Primary'), { target: { value: '#d88900' } });
    expect(picker('Primary').value).toBe('#d88900');
    expect(screen.getByText('Button text will be white · contrast 2.8:1 — too low, pick a darker or lighter shade.')).toBeTruthy();

    fireEvent.change(hex('Secondary'), { target: { value: '' } });
    expect(latest.colors.secondary).toBeNull();
    expect(screen.queryByRole('button', { name: 'Reset' })).toBeNull();
  });

  it('turns the theme pairing into a custom one on the first font choice, and back', () => {
    render(<Harness start={toEditableTheme({ preset: 'boutique' })} />);
    expect(screen.getByText(/Using the Boutique pairing\. Fonts load from Google Fonts on the storefront\./)).toBeTruthy();
    fireEvent.change(screen.getByLabelText('Body text'), { target: { value: 'Sora' } });
    expect(latest.fonts).toEqual({ heading: 'Playfair Display', body: 'Sora' });
    expect(screen.getByText(/Custom pairing\./)).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Use theme pairing' }));
    expect(latest.fonts).toBeNull();
  });

  it('shows the logo once it is an absolute address, the initials before', () => {
    const { container } = render(<Harness start={toEditableTheme({})} />);
    expect(container.querySelector('.dz-logo-preview')?.textContent).toBe('HT');
    fireEvent.change(screen.getByLabelText(/^Logo URL/), { target: { value: 'HTTPS://cdn.example.com/logo.png' } });
    expect(container.querySelector('img.dz-logo-preview')?.getAttribute('src')).toBe('HTTPS://cdn.example.com/logo.png');
  });
});

describe('choosing a preset', () => {
  it('takes the whole look of the preset, drops every override and keeps the favicon', () => {
    const edited: EditableTheme = {
      ...toEditableTheme({ preset: 'classic', favicon_url: 'https://cdn.example.com/icon.png' }),
      primary: '#123456',
      colors: { secondary: '#abc', background: null, surface: '#ffffff', text: null },
      fonts: { heading: 'Sora', body: 'Lora' },
    };
    expect(withPreset(edited, 'wholesale')).toEqual({
      preset: 'wholesale',
      primary: '#1677e8',
      radius: 'sm',
      header: 'dense',
      colors: { secondary: null, background: null, surface: null, text: null },
      fonts: null,
      faviconUrl: 'https://cdn.example.com/icon.png',
    });
  });
});
