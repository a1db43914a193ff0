import { saveFile } from './saveFile';

export const PDF_FILTER = { name: 'PDF', extensions: ['pdf'] };

export const savePdfFile = (body: Blob, suggestedName: string) => saveFile(body, suggestedName, PDF_FILTER);
