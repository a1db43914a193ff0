import { joinPath } from '../../../../core/host/joinPath';
import { printLabels, type PrintLabelsResult } from '../../../../core/host/nativeCommands';
import { tempDir } from '../../../../core/host/tempDir';
import { writeFile } from '../../../../core/host/writeFile';
import type { ClassicProduct } from '../api/ClassicProduct';
import { labelFileName } from './labelFileName';
import { generatingText, preparingText, sendingText } from './labelStatusTexts';
import { renderLabelPng } from './renderLabelPng';

/** Draws one PNG per store serial into the temporary folder, in order, and hands all paths to the label printer. */
export async function printLabelFiles(product: ClassicProduct, onStatus: (text: string) => void): Promise<PrintLabelsResult> {
  const folder = await tempDir();
  const serials = product.store_serial_numbers;
  onStatus(preparingText(serials.length));
  const paths: string[] = [];
  for (const [index, serial] of serials.entries()) {
    onStatus(generatingText(index, serials.length));
    const bytes = await renderLabelPng(serial, product, index);
    const path = await joinPath(folder, labelFileName(Date.now(), index));
    await writeFile(path, bytes);
    paths.push(path);
  }
  onStatus(sendingText(serials.length));
  return printLabels(paths);
}
